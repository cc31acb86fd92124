/*
 * Runs the desktop versions of the games, rating and sharing services against a temporary folder.
 * Background jobs wait in a ManualSystem until nextFrame(), and links go to a small shell script
 * that writes down what it was given. Tests therefore act, let a frame or the opener finish, and
 * then look at the dialogs, the stored files or the noted link. State outlives a service object
 * through the files in the folder.
 */
#include "LockedDisk.h"
#include "ScopedVariable.h"
#include "TemporaryFolder.h"
#include "desktop/FileStore.h"
#include "desktop/LinkSharing.h"
#include "desktop/LinuxSystem.h"
#include "desktop/LocalGames.h"
#include "desktop/LocalRating.h"

#include <gmock/gmock.h>

#include <fstream>

namespace desktop {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// Completes jobs only when told to, and keeps a calendar of its own.
struct ManualSystem : LinuxSystem {
    Date now() const override { return date; }
    void warn(const std::string&) override {}
    // Drops the work itself and keeps its completion, so nothing runs on another thread.
    void runInBackground(std::function<void()>, std::function<void()> done) override { jobs.push_back(done); }
    void nextFrame() {
        // The list is emptied before the callbacks run. A callback that starts another job adds it
        // to the new list, for the next frame, and does not disturb this loop.
        for (const auto& done : std::exchange(jobs, {}))
            done();
    }

    // Milliseconds: the rating test adds 24 * 3600 * 1000 for a day.
    Date date = 1'700'000'000'000;
    std::vector<std::function<void()>> jobs;
};

// The order of the fields matters: the store and the sharing are built from the folder, and the
// store from the disk. The opener is written after them, in the constructor's body, so it has to
// exist only when a link is opened.
struct Services : testing::Test {
    Services() { installOpener(0); }

    // The script saves its first argument beside itself, as opener.link, and ends with the given
    // code, which stands for whether the page opened.
    void installOpener(int exitCode) {
        folder.put("opener", "#!/bin/sh\nprintf %s \"$1\" > \"$0.link\"\nexit " + std::to_string(exitCode));
        std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    }
    // Waits for the opener to end and delivers its outcome, callbacks included, on the test's own
    // thread. The file stays, so a second call returns the same text; it is empty if no opener has
    // run.
    std::string openedLink() {
        for (; sharing.isBusy(); std::this_thread::yield())
            sharing.deliver();
        return folder.get("opener.link");
    }
    // Plays one more launch of the app. `reopened` was copied before the launch was noted, so it
    // can know of it only through the store, as a later run would.
    LocalRating launch(const Rating::Setup& setup) {
        LocalRating launched{system, store, dialogs, sharing}, reopened = launched;
        launched.noteLaunch();
        system.nextFrame();
        reopened.create(setup);
        return reopened;
    }
    // Asks a new LocalGames, so the scores come from the stored file and not from the memory of
    // the one under test.
    auto shownScores() {
        LocalGames{system, store, dialogs}.showLeaderboards(
            {"Ranking", "Close", {{"a", "All"}, {"m", "Memory"}}});
        return dialogs.back().table;
    }

    TemporaryFolder folder;
    Disk disk;
    FileStore store{folder.path, disk};
    ManualSystem system;
    Dialogs dialogs;
    LinkSharing sharing{folder / "opener"};
    int errors = 0;
    std::function<void()> onError = [this] { ++errors; };
};

TEST_F(Services, GamesAnswerLaterAndKeepTheBestScoreOfASignedInPlayer) {
    LocalGames games{system, store, dialogs};
    std::vector<GamesService::Result> results;
    games.setListener([&](auto result) { results.push_back(result); });
    games.signIn();
    // The sign-in has not completed yet, so this score is dropped, as is the 8 sent after signing
    // out. Memory therefore still shows a dash.
    games.submitScore("m", 7);
    EXPECT_THAT(results, ElementsAre());
    system.nextFrame();
    EXPECT_NE(games.playerName(), "");
    for (const int score : {900, 1234567, 1000})
        games.submitScore("a", score);
    games.signOut();
    games.submitScore("m", 8);
    system.nextFrame();

    EXPECT_THAT(results, ElementsAre(GamesService::Result::SignInSucceeded, GamesService::Result::SignedOut));
    EXPECT_THAT(shownScores(), ElementsAre(Pair("All", "1,234,567"), Pair("Memory", "-")));

    folder.put("Leaderboards.json", R"({"a": "many"})");
    // The unreadable file is set aside under another name and the state before it is used. That is
    // 900, stored before 1,234,567 replaced it.
    EXPECT_THAT(shownScores(), ElementsAre(Pair("All", "900"), Pair("Memory", "-")));
    EXPECT_NE(folder.get("Leaderboards.damaged-1.json"), "");
}

// A file that cannot be read is not a damaged one. Treating it as such would move it away or start
// the count again at 1, and the 7 launches would be lost.
TEST_F(Services, ACountThePlayerMayNotReadIsLeftAsItIs) {
    const std::string counts = R"({"launches": 7})";
    folder.put("Rating.json", counts);
    LockedDisk locked{folder / "Rating.json"};
    FileStore lockedStore{folder.path, locked};
    LocalRating rating{system, lockedStore, dialogs, sharing};
    rating.noteLaunch();
    system.nextFrame();
    EXPECT_EQ(folder.get("Rating.json"), counts);
    EXPECT_FALSE(std::filesystem::exists(folder / "Rating.damaged-1.json"));
}

// Each launch() adds to the same stored count, so with a limit of 3 the third call is the first to
// meet it. A setup without a store link never does. After the reset the next launch counts as the
// first again.
TEST_F(Services, RatingWaitsForALinkLaunchesAndDays) {
    const Rating::Setup setup{.storeLink = "https://example.org", .launchesUntilPrompt = 3};
    EXPECT_FALSE(launch(setup).areConditionsMet());
    EXPECT_FALSE(launch(setup).areConditionsMet());
    EXPECT_TRUE(launch(setup).areConditionsMet());
    EXPECT_FALSE(launch({}).areConditionsMet());
    launch(setup).resetConditions();
    EXPECT_FALSE(launch(setup).areConditionsMet());

    const LocalRating patient = launch({.storeLink = setup.storeLink, .daysUntilPrompt = 1});
    // One millisecond short of a full day, then exactly a day: the limit itself counts as reached.
    system.date += 24 * 3600 * 1000 - 1;
    EXPECT_FALSE(patient.areConditionsMet());
    ++system.date;
    EXPECT_TRUE(patient.areConditionsMet());
}

TEST_F(Services, AVersionIsRatedOnlyIfThePageOpened) {
    // The failing code comes first, because a version once stored as rated would stay so for the
    // next round.
    for (const int exitCode : {3, 0}) {
        installOpener(exitCode);
        LocalRating rating = launch({.storeLink = "https://example.org"});
        std::optional<Rating::Choice> choice;
        rating.showPrompt({}, [&](auto chosen) { choice = chosen; });
        dialogs.back().onAnswer(0);
        // The choice is reported as soon as the button is pressed. Whether the version counts as
        // rated is settled later, when openedLink() delivers the opener's exit code.
        EXPECT_EQ(choice, Rating::Choice::RATE_SELECTED);
        EXPECT_EQ(openedLink(), "https://example.org");
        EXPECT_EQ(launch({}).isVersionRated(), exitCode == 0);
    }
}

TEST_F(Services, SharingEncodesItsText) {
    const Sharing::Message message{"a&b", "가 $(x)\n", "https://e.org/?a=1"};
    // Escaped byte by byte in UTF-8: the Korean syllable becomes three escapes, the space %20 and
    // the line break %0A, while the letter x stays.
    const std::string body = "%EA%B0%80%20%24%28x%29%0A";
    const std::vector<std::pair<Sharing::Service, std::string>> cases{
        {Sharing::Service::Twitter, "https://twitter.com/intent/tweet?text=" + body},
        {Sharing::Service::Facebook,
         "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fe.org%2F%3Fa%3D1"},
        {Sharing::Service::Sms, "sms:?body=" + body},
        {Sharing::Service::Email, "mailto:?subject=a%26b&body=" + body},
    };
    for (const auto& [service, link] : cases) {
        sharing.share(service, message, onError);
        EXPECT_EQ(openedLink(), link);
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(Services, TheOpenerGetsNeitherOurFilesNorOurProcessGroup) {
    // The script lists its own open descriptors and then prints field 5 of its stat line, the
    // process group, which is why that number ends the output.
    folder.put("opener", "#!/bin/sh\n(ls -l /proc/$$/fd; cut -d' ' -f5 /proc/$$/stat) > \"$0.link\"");
    // Held open during the call, so that a descriptor passed on to the opener would appear in its
    // list.
    const std::ofstream music{folder / "music.ogg"};
    sharing.openLink("https://example.org", onError);
    EXPECT_THAT(openedLink(), HasSubstr("/dev/null"));
    EXPECT_THAT(openedLink(), Not(HasSubstr("music.ogg")));
    EXPECT_THAT(openedLink(), Not(testing::EndsWith("\n" + std::to_string(getpgrp()) + "\n")));
}

// One error each for a service that has no link form, a Facebook post without a link, an empty
// link and an opener that does not exist. The empty openedLink() shows that the script was not
// started for the first three.
TEST_F(Services, SharingReportsWhatCannotBeOpened) {
    sharing.share(Sharing::Service::GooglePlus, {"a", "b", "c"}, onError);
    sharing.share(Sharing::Service::Facebook, {}, onError);
    sharing.openLink("", onError);
    LinkSharing{folder / "missing"}.openLink("https://example.org", onError);
    EXPECT_EQ(openedLink(), "");
    EXPECT_EQ(errors, 4);
}

// LANGUAGE goes before LC_ALL, and that before LANG; empty values are passed over. Of a list such
// as ko_KR:en the first entry counts, and endings such as .UTF-8 or @euro are cut off. C settles
// the search as en-US, even with Korean in LANG.
TEST_F(Services, TheLocaleIsTheFirstThatTheEnvironmentNames) {
    const std::vector<std::array<const char*, 4>> cases{
        {"", "", "ko_KR.UTF-8", "ko-KR"},
        {"ko_KR:en", "", "en_GB", "ko-KR"},
        {"", "de_DE@euro", "ko_KR", "de-DE"},
        {"", "C.UTF-8", "ko_KR", "en-US"},
        {"", "", "", "en-US"},
    };
    for (const auto& [language, all, lang, locale] : cases) {
        const ScopedVariable variables[]{
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", ""}, {"LANG", lang}};
        EXPECT_EQ(system.locale(), locale);
    }
}

} // namespace
} // namespace desktop
