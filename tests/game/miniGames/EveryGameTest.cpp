/*
 * Runs the same four tests on each game in the registry: a whole round, restarts, pauses, and time
 * running out in the middle of play. A bot plays for a varying number of frames before each
 * interruption, so that it falls at different points of a question.
 */
#include "game/comps/common/GameResult.h"
#include "game/miniGames/GameRegistry.h"
#include "support/Bot.h"

#include <gtest/gtest.h>

namespace support {
namespace {

class EveryGame : public testing::TestWithParam<std::size_t> {
protected:
    const GameEntry& entry = gameRegistry()[GetParam()];
    Player player;
};

void playFor(Player& player, int frames) {
    // Counts down its own copy of frames, one for each time the bot asks whether to stop.
    Bot::forCurrentGame(player)->playUntil([&frames] { return --frames <= 0; });
}

TEST_P(EveryGame, AWholeRoundEndsInASavedBest) {
    Bot::forCurrentGame(player.startGame(entry.id))->playRound();
    EXPECT_GT(player.game().scoreBoard->score, 1000);
    // Strictly greater, so the end of the round has to add something to the score on the board.
    EXPECT_GT(player.saved().recordOf(entry.field, entry.id)->highScore, player.game().scoreBoard->score);
}

TEST_P(EveryGame, ARestartAtAnyMomentLeavesNothingBehind) {
    player.startGame(entry.id);
    // Steps of 29 frames from 7 to 413 give fifteen different moments to restart at.
    for (int frames = 7; frames < 420; frames += 29) {
        playFor(player, frames);
        player.leaveFor(1s).wait(0.1s).tap(GameEvent::RESTART_GAME).waitForPlay();
        ASSERT_EQ(player.game().scoreBoard->score, 0) << frames;
        ASSERT_EQ(player.game().gameTimer->crtTime, 60) << frames;
    }
}

TEST_P(EveryGame, APauseAtAnyMomentStopsTheClockAndPlayGoesOnAfterIt) {
    player.startGame(entry.id);
    for (int frames = 11; frames < 300; frames += 37) {
        playFor(player, frames);
        player.leaveFor(1s);
        const int seconds = player.game().gameTimer->crtTime;
        player.wait(2s);
        ASSERT_EQ(player.game().gameTimer->crtTime, seconds) << frames;
        player.tap(GameEvent::RESUME_GAME);
        // The clock has to move again within the limit, which shows that play really went on.
        player.waitUntil([&] { return player.game().gameTimer->crtTime != seconds; }, 20s);
        player.startGame(entry.id);
    }
}

TEST_P(EveryGame, TimeRunningOutInMidPlayLeadsToOneResult) {
    for (int seconds = 1; seconds <= 5; ++seconds) {
        const auto bot = Bot::forCurrentGame(player.startGame(entry.id));
        player.game().gameTimer->crtTime = seconds;
        player.game().timeBonusUnit = 1000;
        // The bot's pace changes with the seconds left, from 0.07 to 0.35 s, so time runs out at
        // different stages of an answer.
        bot->thinkingTime = 0.07s * seconds;
        bot->playRound();
        player.wait(3s);
        ASSERT_EQ(findAll<GameResult>().size(), 1U);
        ASSERT_EQ(player.saved().levelUpTic, seconds);
        ASSERT_EQ(player.game().gameTimer->crtTime, 0);
    }
}

// Names each instance after the id of its game instead of a bare index.
INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::Range<std::size_t>(0, gameRegistry().size()),
                         [](const auto& game) { return gameRegistry()[game.param].id; });

} // namespace
} // namespace support
