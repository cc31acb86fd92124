#include "game/comps/whoRideOn/ButtonItem.h"
#include "support/Bot.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(WhoRideOn, AtTheTopLevelThreeSeatsAreEmptyAndOnlyTheLastOneScores) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("whoRideOn"));
    bot->thinkingTime = 0.1s;
    bot->answerRight(20);
    bot->answerWrong();
    player.wait(1.4s);
    EXPECT_EQ(std::ranges::count(picturesIn(), "bucketGray"), 3);
    EXPECT_EQ(findAll<ButtonItem>().size(), 4U);
    const int before = player.game().scoreBoard->score;
    bot->answerRight();
    EXPECT_EQ(player.game().scoreBoard->score - before, 3 * 450);
}

TEST(WhoRideOn, ATapDuringTheRightMarkIsAWrongAnswerAndOneQuizFollows) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("whoRideOn"));
    player.onFrame = [&, isDone = false]() mutable {
        if (!player.sees("right") || std::exchange(isDone, true))
            return;
        for (const ButtonItem* tile : findAll<ButtonItem>())
            player.tap(*tile);
    };
    bot->answerRight();
    EXPECT_EQ(std::tuple(player.game().scoreBoard->score, player.game().comboCnt,
                         player.device.audio.timesPlayed("wrong")),
              std::tuple(450, 0, 1));
    bot->answerRight();
    EXPECT_EQ(player.game().scoreBoard->score, 900);
}

} // namespace
} // namespace support
