/*
 * Plays the device from memory, with FakeSystem's frame counter as the only clock. Background work
 * and sign-in answers wait in its pending queue until tick runs them, while sounds simply compare
 * their end time with its uptime. Sharing and rating keep the callbacks they are given, so that a
 * test decides when and how they are answered.
 */
#include "support/FakeServices.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

struct FakeSound : platform::Sound {
    std::string name;
};

// Shares its Play with FakeAudio, so a stop or a new volume set here shows up in volumeOf.
struct FakeChannel : platform::Channel {
    FakeChannel(const FakeSystem& system, std::shared_ptr<FakeAudio::Play> play)
        : system(system), play(std::move(play)) {}

    bool isPlaying() const override { return system.uptime() < play->endsAt; }
    void setVolume(float volume, float) override { play->volume = volume; }
    void stop() override { play->endsAt = 0; }

    const FakeSystem& system;
    std::shared_ptr<FakeAudio::Play> play;
};

} // namespace

// Both parts run on the calling thread within the same later tick, the work before its completion.
void FakeSystem::runInBackground(std::function<void()> work, std::function<void()> done) {
    nextFrame([work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

void FakeSystem::tick() {
    ++frames;
    // The queue is emptied before the loop, so a result may itself call nextFrame: the new entry
    // waits for the following tick and does not disturb the iteration.
    for (const auto& result : std::exchange(pending, {}))
        result();
}

FakeStore::Document FakeStore::read(const std::string& name, Copy copy) {
    // Checked before the documents, so a forbidden copy hides any text stored under the same key.
    // The previous copy of "a" is reported as "/saves/a.previous.json".
    if (forbidden.contains({name, copy}))
        return {Status::Forbidden, "",
                "/saves/" + name + (copy == Copy::Previous ? ".previous" : "") + ".json"};
    const auto found = documents.find({name, copy});
    return found == documents.end() ? Document{} : Document{Status::Found, found->second};
}

bool FakeStore::write(const std::string& name, const std::string& text) {
    // One forbidden copy, current or previous, is enough to refuse the write.
    if (isReadOnly || std::ranges::any_of(forbidden, [&](const auto& key) { return key.first == name; }))
        return false;
    // The old current text replaces the previous one. A first write finds nothing to extract and
    // leaves the previous copy as it is.
    if (const auto current = documents.extract({name, Copy::Current}))
        documents[{name, Copy::Previous}] = current.mapped();
    documents[{name, Copy::Current}] = text;
    written.push_back(text);
    return true;
}

void FakeStore::setAside(const std::string& name, Copy copy) {
    if (const auto damaged = documents.extract({name, copy}))
        keptAside.push_back(damaged.mapped());
}

std::shared_ptr<platform::Sound> FakeAudio::load(const std::string& path) {
    // For "/a/ding.mp3" start is 3, the folder listed is "/a", and the name kept is "ding".
    const std::size_t start = path.rfind('/') + 1;
    const std::vector<std::string> neighbours = files.list(path.substr(0, start - 1));
    if (std::ranges::find(neighbours, path) == neighbours.end())
        return nullptr;
    const auto sound = std::make_shared<FakeSound>();
    sound->name = path.substr(start, path.rfind('.') - start);
    return sound;
}

std::unique_ptr<platform::Channel> FakeAudio::play(const std::shared_ptr<platform::Sound>& sound,
                                                   int repetitions, float volume, float) {
    // The cast is unchecked, so the sound has to come from load and must not be null.
    const std::string& name = static_cast<const FakeSound&>(*sound).name;
    ++counts[name];
    // Drops finished plays from the list; a channel that still refers to one keeps it alive
    // through its own pointer.
    std::erase_if(playing, [this](const auto& play) { return play->endsAt <= system.uptime(); });
    // Three repetitions begun at uptime 1000 end at 2500.
    const Play play{name, repetitions, volume, system.uptime() + std::int64_t{500} * repetitions};
    return std::make_unique<FakeChannel>(system, playing.emplace_back(std::make_shared<Play>(play)));
}

int FakeAudio::timesPlayed(const std::string& name) const {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

float FakeAudio::volumeOf(const std::string& name) const {
    float loudest = 0;
    for (const auto& play : playing)
        if (play->name == name && system.uptime() < play->endsAt)
            loudest = std::max(loudest, play->volume);
    return loudest;
}

void FakeGames::signIn() {
    system.nextFrame([this] {
        // Read only when the frame comes, so a test may still change the answer after signIn. The
        // state is set before the listener runs, which therefore sees the new value.
        signedIn = acceptsSignIn;
        listener(signedIn ? Result::SignInSucceeded : Result::SignInFailed);
    });
}

void FakeRating::showPrompt(const Texts& texts, std::function<void(Choice)> onChoice) {
    const auto onAnswer = [onChoice = std::move(onChoice)](int button) {
        // The button number becomes a Choice by a plain cast, with no table between the two.
        onChoice(static_cast<Choice>(button));
    };
    dialogs.push_back({texts.title, texts.message, {texts.rate, texts.later, texts.never}, onAnswer});
}

void FakeSharing::share(Service service, const Message& message, std::function<void()> onError) {
    shared.emplace_back(service, message);
    start(std::move(onError));
}

void FakeSharing::openLink(const std::string& link, std::function<void()> onError) {
    links.push_back(link);
    start(std::move(onError));
}

void FakeSharing::start(std::function<void()> onError) {
    // Each call replaces the callback, so only the latest share or link can still be made to fail.
    failLast = std::move(onError);
    if (failsAtOnce)
        failLast();
}

} // namespace support
