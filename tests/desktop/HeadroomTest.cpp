/*
 * Measures the peaks that come out of the real mixer. One test has a bot play whole games at speed
 * and keeps the loudest sample heard in any frame; the other compares single tones at different
 * volumes. Listening also paces the mixer, so both must keep reading while sound plays.
 */
#include "RecordedAudio.h"
#include "support/Bot.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace support;

TEST(Headroom, TheLoudestGamesDoNotClipUnderAFastPlayer) {
    RecordedAudio recorded{applicationFolder()};
    for (const char* id : {"findingSameCards", "memoryCards"}) {
        Player player{veteran(), {.audio = &recorded.audio}};
        float peak = 0;
        player.onFrame = [&] { peak = std::max(peak, recorded.listen()); };
        const auto bot = Bot::forCurrentGame(player.startGame(id));
        bot->thinkingTime = 0.1s;
        bot->answerRight(20);
        // A sample at the 16-bit limit reads as 1 or slightly more, so clipping fails here; the
        // lower bound shows that something was heard.
        EXPECT_LT(peak, 1) << id;
        EXPECT_GT(peak, 0.3) << id;
    }
}

TEST(Headroom, MusicAndEffectsKeepTheirRelativeVolumes) {
    const TemporaryFolder folder;
    RecordedAudio recorded{folder.path};
    const auto peakOf = [&](const std::string& name, float volume) {
        EXPECT_EQ(std::system(
                      ("sox -V1 -n -r 44100 -b 16 '" + folder / name + "' synth 3 sine 440 gain -6").c_str()),
                  0);
        const auto channel = recorded.audio.play(recorded.audio.load(name), 1, volume, 0);
        for (int step = 0; step < 30; ++step) // what was mixed before
            recorded.listen();
        const float peak = recorded.listen();
        channel->stop();
        return peak;
    };
    // Dividing by this peak cancels the tone's own level and leaves the volume alone.
    const float full = peakOf("tone.wav", 1);
    EXPECT_NEAR(peakOf("tone.wav", 0.8F) / full, 0.8, 0.03);
    EXPECT_NEAR(peakOf("tone.ogg", 0.7F) / full, 0.7, 0.03);
}

} // namespace
} // namespace desktop
