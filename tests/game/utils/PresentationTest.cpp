/*
 * Checks the helpers behind sound, typed text, pooled sprites and message panels, each on its own
 * and not by way of a screen. A Player is made first in each test, since it supplies the running
 * app, its fake device and the passing of time that animations and sounds need. The tests act on
 * the helper directly, let time pass where that matters, and look at what was heard or shown.
 */
#include "engine/Runtime.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/utils/TypeWriteEffect.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

TEST(SoundManager, MutingKeepsEachVolumeAndHoldsForLaterSounds) {
    Player player;
    const FakeAudio& audio = player.device.audio;
    SoundManager& effects = Main::sfxManager;
    effects.playSound("cash", 0.7F);
    effects.muteAll();
    // A sound that begins while muted is silent but keeps its own volume, so unmuting brings it to
    // 0.4 and not to full.
    effects.playSound("string", 0.4F);
    EXPECT_EQ(audio.volumeOf("cash") + audio.volumeOf("string"), 0);
    effects.muteAll(false);
    EXPECT_EQ(audio.volumeOf("cash"), 0.7F);
    EXPECT_EQ(audio.volumeOf("string"), 0.4F);
    player.wait(1s);
    EXPECT_FALSE(effects.soundIsPlaying("cash"));
}

TEST(SoundManager, ReplacedAndRemovedSoundsPlayOutAndUnknownOnesAreOnlyLogged) {
    Player player;
    SoundManager& effects = Main::sfxManager;
    effects.playSound("plop", 0.5F);
    // The second "plop" takes over the name. The stop reaches only that one, and the first plays
    // on at 0.5.
    effects.playSound("plop");
    effects.stopSound("plop");
    EXPECT_EQ(player.device.audio.volumeOf("plop"), 0.5F);

    effects.playSound("cash");
    // Once removed, the sound is out of reach of stopAllSounds, and a later request for its name
    // leaves just a warning.
    effects.removeSound("cash");
    effects.stopAllSounds();
    EXPECT_EQ(player.device.audio.volumeOf("cash"), 1);
    effects.playSound("cash");
    EXPECT_EQ(player.device.audio.timesPlayed("cash"), 1);
    EXPECT_THAT(player.device.system.warnings, testing::ElementsAre(testing::HasSubstr("cash")));
}

TEST(TypeWriteEffect, TypesWholeCharactersAndEnglishTwiceAsFast) {
    // In 0.21 seconds Korean gets two characters and English four. The text is Korean in both
    // cases, at three bytes a character, so a cut by bytes would show.
    for (const auto& [language, typed] : {std::pair{"ko", "가나"}, {"en", "가나다라"}}) {
        Player player{{.language = language}};
        auto& field = runtime().root.add<TextField>(Size{400, 100}, "", TextStyle{});
        TypeWriteEffect writer{field, {"가나다라마"}};
        writer.play();
        player.wait(0.21s);
        EXPECT_EQ(field.text(), typed);
        field.removeFromParent();
        EXPECT_EQ(player.device.audio.volumeOf("typing"), 0);
    }
}

TEST(TypeWriteEffect, AReplayDuringThePauseStartsOverAndCompletesOnce) {
    Player player;
    auto& field = runtime().root.add<TextField>(Size{400, 100}, "", TextStyle{});
    TypeWriteEffect writer{field, {"one", "two"}};
    int completions = 0;
    writer.complete.connect(field, [&] { ++completions; });
    writer.play();
    // After 0.8 seconds "one" is complete and "two" has not begun. A leftover timer from the first
    // run would add text or a second completion.
    player.wait(0.8s);
    field.setText("");
    writer.replay();
    player.wait(1s);
    EXPECT_EQ(field.text(), "one");
    player.wait(3s);
    EXPECT_EQ(field.text(), "two");
    EXPECT_EQ(completions, 1);
}

TEST(SpritePool, HandsOutTheLastReturnedPieceAndNeverGrows) {
    const Player player;
    SpritePool<Container> pool{2};
    Container* first = pool.getSprite();
    EXPECT_NE(pool.getSprite(), first);
    EXPECT_EQ(pool.getSprite(), nullptr);
    pool.returnSprite(*first);
    // A piece returned twice counts once; otherwise the last request would hand it out again while
    // it is in use.
    pool.returnSprite(*first);
    EXPECT_EQ(pool.getSprite(), first);
    EXPECT_EQ(pool.getSprite(), nullptr);
}

TEST(MessagePanel, AnswersOnceWithItsFirstTapAfterTheBounce) {
    Player player;
    std::vector<std::string_view> answers;
    Main::showModal<MessagePanel>("Sure?", "YES", "NO").popupClosed.connect(runtime().root, [&](auto answer) {
        answers.push_back(answer == GameEvent::CANCELED ? "canceled" : "confirmed");
    });
    player.wait(1s).tap("NO").tap("YES").wait(0.3s);
    // The answer is held back until the closing animation is over, and the YES that came second is
    // dropped.
    EXPECT_TRUE(answers.empty());
    player.wait(1s);
    EXPECT_THAT(answers, testing::ElementsAre("canceled"));
    EXPECT_TRUE(popUps().childList().empty());
}

} // namespace
} // namespace support
