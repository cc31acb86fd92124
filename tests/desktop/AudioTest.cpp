/*
 * Plays real sound files through the SDL audio class while the audio driver is set to "none". The
 * fixture makes short files with sox and loads them, and the tests watch the handles that playing
 * returns. Warnings are counted instead of printed, so a test can assert how many came.
 */
#include "ScopedVariable.h"
#include "TemporaryFolder.h"
#include "desktop/LinuxSystem.h"
#include "desktop/SdlAudio.h"

#include <gtest/gtest.h>

#include <climits>
#include <future>

namespace desktop {
namespace {

struct CountingSystem : LinuxSystem {
    void warn(const std::string&) override { ++warnings; }
    int warnings = 0;
};

struct AudioWithoutADevice : testing::Test {
    AudioWithoutADevice() { audio.open(); }

    std::shared_ptr<platform::Sound> beep(const std::string& name) {
        EXPECT_EQ(std::system(("sox -n -r 44100 -b 16 '" + folder / name +
                               "' synth 0.05 sine 440 gain -6 2>/dev/null")
                                  .c_str()),
                  0);
        return audio.load(name);
    }

    // Members are built from the top down, so the driver is set before the audio object exists.
    ScopedVariable driver{"SDL_AUDIODRIVER", "none"};
    TemporaryFolder folder;
    CountingSystem system;
    SdlAudio audio{folder.path, system, std::chrono::minutes{1}};
};

TEST_F(AudioWithoutADevice, WarnsOnceAndStillTellsGoodFilesFromBad) {
    for (const std::string name : {"beep.wav", "beep.mp3", "beep.ogg"}) {
        SCOPED_TRACE(name);
        const auto channel = audio.play(beep(name), 2, 0, 0);
        ASSERT_TRUE(channel);
        // Two plays of 0.05 seconds must run out by themselves; a channel that stayed busy would
        // hang the test here.
        while (channel->isPlaying())
            std::this_thread::yield();
        folder.put("cut-" + name, folder.get(name).substr(0, 20));
        EXPECT_FALSE(audio.load("cut-" + name));
        EXPECT_FALSE(audio.load("missing-" + name));
    }
    EXPECT_EQ(system.warnings, 1);
}

TEST_F(AudioWithoutADevice, AnOldHandleLeavesTheChannelsNextUserAlone) {
    for (const std::string name : {"beep.wav", "beep.ogg"}) {
        SCOPED_TRACE(name);
        const auto sound = beep(name);
        const auto old = audio.play(sound, INT_MAX, 1, 0);
        old->stop();
        const auto next = audio.play(sound, INT_MAX, 0, -1);
        EXPECT_FALSE(old->isPlaying());
        // This second stop comes after `next` has started and must not silence it.
        old->stop();
        EXPECT_TRUE(next->isPlaying());
    }
}

TEST_F(AudioWithoutADevice, SoundsPlayOnWithoutTheirHandlesUntilTheChannelsRunOut) {
    auto sound = beep("beep.wav");
    for (int channel = 0; channel < SdlAudio::CHANNELS; ++channel)
        ASSERT_TRUE(audio.play(sound, INT_MAX, 1, 0));
    EXPECT_FALSE(audio.play(sound, 1, 1, 0));
    // The test gives up its last reference here, so whatever still keeps the sound alive is on the
    // audio side.
    const std::weak_ptr watched = std::exchange(sound, nullptr);
    EXPECT_FALSE(watched.expired());
}

TEST(AudioThatNeverOpens, LetsALoadGoWhenTheGameQuits) {
    CountingSystem system;
    SdlAudio audio{"/", system};
    // This load races with `stopWaiting` and must return whichever of the two comes first.
    auto loading = std::async(std::launch::async, [&] { return audio.load("beep.wav"); });
    audio.stopWaiting();
    EXPECT_FALSE(audio.play(loading.get(), 1, 1, 0));
    EXPECT_EQ(system.warnings, 0);
}

} // namespace
} // namespace desktop
