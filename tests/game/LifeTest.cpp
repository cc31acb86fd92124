#include "game/Config.h"
#include "game/comps/common/menus/LevelUpPanel.h"
#include "support/Bot.h"

#include <gtest/gtest.h>

namespace support {
namespace {

/// One player's life, through the real menus.
class Life : public testing::TestWithParam<std::string> {
protected:
    void tap(const std::string& label) { player.tap(label).wait(0.6s); }
    void tapWorded(const std::string& prefix) { tap(prefix + "_" + Zentavio::userData.language); }

    void restart() {
        const UserData before = Zentavio::userData;
        player.restartApp();
        ASSERT_EQ(Zentavio::userData, before) << "progress was lost";
        tapWorded("touch");
    }

    /// From the main menu to the game's booster screen, unlocking it on the way if need be.
    void choose(const Catalogue::Field& field, const Catalogue::Game& game) {
        tapWorded("training");
        tapWorded(field.id);
        tap(game.name);
        if (player.sees("btnBlank")) {
            tap("btnBlank");
            player.tap(Point{225, 643}).wait(0.6s); // the notice's first button
        }
        tap("btnBlue");
    }

    /// Plays flat out for some questions, and lets the clock run out.
    void play(int questions) {
        const auto bot = Bot::forCurrentGame(player.waitForPlay());
        bot->thinkingTime = 0s;
        bot->answerRight(questions);
        bot->answerWrong();
        player.game().gameTimer->crtTime = 1;
        bot->thinkingTime = 1s;
        bot->playRound();
    }

    void train(int questions) {
        tap("btnStart");
        play(questions);
        player.wait(1s).tap(GameEvent::GO_HOME).wait(1s);
        if (find<LevelUpPanel>()) {
            ++levelUps;
            tap("okBtn");
        }
    }

    void earn(int coins) {
        while (Zentavio::userData.coins < coins) {
            choose(fields().front(), fields().front().games.front());
            train(70);
        }
    }

    void takeBrainTest() {
        tapWorded("test");
        tap("btnStart");
        for (const Catalogue::Field& field : fields()) {
            tapWorded(field.id);
            play(3);
        }
        player.waitUntil([this] { return player.sees("finger_00"); }).tap("btnBlue");
        player.waitUntil([this] { return player.sees("btnRestart"); });
        tap("btnBack");
    }

    static std::vector<Catalogue::Field> fields() {
        return Config::instructionXML.languages.at(Zentavio::userData.language);
    }

    Player player{Player::NotStarted{}, {.locale = GetParam()}};
    int levelUps = 0;
};

TEST_P(Life, FromTheFirstRunToAllFifteenGames) {
    player.startApp();
    tap("login_android");
    takeBrainTest();
    earn(150);
    choose(fields().front(), fields().front().games.front());
    for (const char* label : {BOOSTER_SCORE, "+ 1", GameEvent::CONFIRMED, "frame043", "frame043"})
        tap(label); // buys a booster, and stops the lottery's wheel
    player.wait(4s);
    tap("frame043");
    train(5);
    const UserData& data = Zentavio::userData;
    EXPECT_EQ(data.boosterTime + data.boosterCombo + data.boosterScore, 1);

    // Nine of the ten locked games are a gift: earning them too would only be more of the same.
    Zentavio::userData.coins += 9 * Config::PRICE;
    for (const Catalogue::Field& field : fields()) {
        for (const Catalogue::Game& game : field.games) {
            earn(Zentavio::userData.recordOf(field.id, game.id) ? 0 : Config::PRICE);
            choose(field, game);
            train(6);
            EXPECT_GT(player.saved().recordOf(field.id, game.id)->highScore, 0) << game.id;
        }
        restart();
    }
    takeBrainTest();
    EXPECT_EQ(player.saved().testRunCnt, 2);
    EXPECT_GE(levelUps, 2);
    EXPECT_EQ(player.saved().level, 1 + levelUps);
}

INSTANTIATE_TEST_SUITE_P(, Life, testing::Values("ko-KR", "en-US"),
                         [](const auto& locale) { return locale.param.substr(0, 2); });

} // namespace
} // namespace support
