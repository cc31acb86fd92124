/*
 * Gives tests a device whose every answer is an open field, and whose record of requests is open
 * too. FakeSystem stands at the centre: FakeAudio reads its uptime and FakeGames queues answers in
 * it, both through references, so it has to outlive them, as must the files and dialogs handed to
 * the others. Time stands still until tick is called or a test changes the time fields.
 */
#pragma once

#include "platform/Device.h"

#include <map>
#include <set>

// Stand-ins that note what they were asked, and answer as a test tells them to.
namespace support {

// Does not look at the real clock, so the same steps give the same times and seeds in each run.
class FakeSystem : public platform::System {
public:
    std::string osName() const override { return os; }
    std::string locale() const override { return localeName; }
    // Skipped time moves the calendar and the uptime alike; changing startDate moves the calendar
    // alone.
    platform::Date now() const override { return startDate + uptime(); }
    // Milliseconds at 60 frames a second, rounded down: 1 frame gives 16, 2 give 33 and 60 give
    // 1000. Dividing the running total, not each frame, keeps the rounding from adding up.
    std::int64_t uptime() const override { return frames * 1000 / 60 + skippedMilliseconds; }
    // Successive calls give 1, 2, 3 and so on, which keeps random games repeatable and yet
    // different from each other.
    std::uint64_t randomSeed() override { return seed++; }
    bool isNetworkConnected() const override { return isOnline; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    void warn(const std::string& message) override { warnings.push_back(message); }
    void quit(int code) override { exitCode = code; }

    /// One frame passes, and what was waiting for it is delivered.
    void tick();
    // Delivered by the next tick, in the order of asking.
    void nextFrame(std::function<void()> result) { pending.push_back(std::move(result)); }

    std::string os = "Linux";
    std::string localeName = "en-US";
    platform::Date startDate = 1'750'000'000'000; // move it to set the calendar clock
    std::int64_t frames = 0, skippedMilliseconds = 0;
    std::uint64_t seed = 1;
    bool isOnline = true;
    std::vector<std::string> warnings;
    // Empty until the app asks to quit, which tells "not quit" from a quit with code 0.
    std::optional<int> exitCode;
    std::vector<std::function<void()>> pending;
};

// Texts are kept by name and copy. A write turns the current text into the previous one, and
// setAside moves a text out of the documents into keptAside.
class FakeStore : public platform::Store {
public:
    Document read(const std::string& name, Copy copy) override;
    bool write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name, Copy copy) override;

    std::map<std::pair<std::string, Copy>, std::string> documents;
    std::set<std::pair<std::string, Copy>> forbidden; // there, but the player may not read them
    std::vector<std::string> keptAside;
    // A refused write leaves no entry here.
    std::vector<std::string> written; // every text, in order
    // Refuses writes only; reading and setting aside go on working.
    bool isReadOnly = false;
};

/// A sound goes on until it is stopped, or for half a second each repetition.
class FakeAudio : public platform::Audio {
public:
    // Held jointly by the audio's list and the channel that was returned. The end is a point in
    // the system's uptime, in milliseconds.
    struct Play {
        std::string name;
        int repetitions;
        float volume;
        std::int64_t endsAt;
    };

    FakeAudio(FakeSystem& system, platform::Files& files) : system(system), files(files) {}

    std::shared_ptr<platform::Sound> load(const std::string& path) override;
    std::unique_ptr<platform::Channel> play(const std::shared_ptr<platform::Sound>& sound, int repetitions,
                                            float volume, float panning) override;

    int timesPlayed(const std::string& name) const;
    /// Of the loudest play of it that is still going; 0 when there is none.
    float volumeOf(const std::string& name) const;

private:
    FakeSystem& system;
    platform::Files& files;
    // By file name without folder and extension. Counts stay when a play ends, unlike the entries
    // of playing.
    std::map<std::string, int> counts;
    // May still hold plays that have ended, since they are cleared out only when another one
    // starts; readers have to check endsAt.
    std::vector<std::shared_ptr<Play>> playing;
};

using Scores = std::vector<std::pair<std::string, int>>;

// Signing in is answered a frame later through the listener, which must be set by then, because
// calling an empty std::function throws. Signing out takes effect at once and calls no listener.
class FakeGames : public platform::GamesService {
public:
    explicit FakeGames(FakeSystem& system) : system(system) {}

    void setListener(std::function<void(Result)> callback) override { listener = std::move(callback); }
    void signIn() override;
    void signOut() override { signedIn = false; }
    bool isSignedIn() const override { return signedIn; }
    // Answers the same whether or not the player is signed in; a test clears the field to have no
    // id.
    std::optional<std::string> playerId() const override { return id; }
    std::string playerName() const override { return name; }
    void submitScore(const std::string& leaderboard, int score) override {
        scores.emplace_back(leaderboard, score);
    }
    void showLeaderboards(const Listing& listing) override { shown.push_back(listing); }

    bool acceptsSignIn = true;
    bool signedIn = false;
    std::optional<std::string> id = "42";
    std::string name = "Mina";
    Scores scores;
    std::vector<Listing> shown;

private:
    FakeSystem& system;
    std::function<void(Result)> listener;
};

// Only notes the calls, in three lists that keep their order.
struct FakeCategoryScores : platform::CategoryScores {
    void reportScore(const std::string& category, int score) override {
        scores.emplace_back(category, score);
    }
    void showLeaderboard(const std::string& category) override { shown.push_back(category); }
    void loadLeaderboardData(const std::string& category) override { loaded.push_back(category); }

    Scores scores;
    std::vector<std::string> shown, loaded;
};

/// Its prompt is a real dialog.
class FakeRating : public platform::Rating {
public:
    explicit FakeRating(platform::Dialogs& dialogs) : dialogs(dialogs) {}

    // Of the setup only the store link is kept, so the conditions are whatever the test sets
    // below.
    void create(const Setup& setup) override { storeLink = setup.storeLink; }
    void noteLaunch() override { ++launches; }
    bool areConditionsMet() const override { return conditionsAreMet; }
    bool isVersionRated() const override { return versionIsRated; }
    void showPrompt(const Texts& texts, std::function<void(Choice)> onChoice) override;
    void resetConditions() override { conditionsAreMet = false; }

    std::string storeLink;
    int launches = 0;
    bool conditionsAreMet = false, versionIsRated = false;

private:
    platform::Dialogs& dialogs;
};

// Notes each request first and then settles how it fails, so even one that fails is found in the
// lists.
struct FakeSharing : platform::Sharing {
    void share(Service service, const Message& message, std::function<void()> onError) override;
    void openLink(const std::string& link, std::function<void()> onError) override;

    // When set, onError runs inside share or openLink, before the call returns.
    bool failsAtOnce = false;
    std::function<void()> failLast; // for a failure that comes later
    std::vector<std::pair<Service, Message>> shared;
    std::vector<std::string> links;

private:
    void start(std::function<void()> onError);
};

} // namespace support
