/*
 * Plays whoRideOn, in which a turning quiz wheel is compared with an example wheel and its empty
 * seats are filled by tapping tiles. The tests cover what several empty seats pay, the geometry
 * and speed of the arms, taps during the verdict, and whether the two wheels keep clear of each
 * other. They take the first wheel found as the example and the last as the quiz.
 */
#include "game/Config.h"
#include "game/comps/whoRideOn/ButtonItem.h"
#include "game/comps/whoRideOn/FerrisWheel.h"
#include "support/Bot.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace support {
namespace {

using namespace whoRideOn;

TEST(WhoRideOn, AtTheTopLevelThreeSeatsAreEmptyAndOnlyTheLastOneScores) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("whoRideOn"));
    bot->thinkingTime = 0.1s;
    bot->answerRight(20);
    // The miss clears the combo but not the level. The three seats of the next quiz then raise it
    // to 3, which gives 3 × 450.
    bot->answerWrong();
    player.wait(1.4s);
    EXPECT_EQ(std::ranges::count(picturesIn(), "bucketGray"), 3);
    EXPECT_EQ(findAll<ButtonItem>().size(), 4U);
    const int before = player.game().scoreBoard->score;
    bot->answerRight();
    EXPECT_EQ(player.game().scoreBoard->score - before, 3 * 450);
}

/// Where each bucket hangs around the hub, in degrees clockwise from three o'clock.
std::vector<double> bucketAngles(FerrisWheel& wheel) {
    const Point hub = wheel.localToStage({});
    std::vector<double> angles;
    for (const FerrisBucket* bucket : findAll<FerrisBucket>(&wheel)) {
        const Point offset = bucket->localToStage({}) - hub;
        // Stage y grows downwards, so atan2 counts clockwise. Its result lies between −180 and
        // 180, which is why callers compare angles through std::remainder.
        angles.push_back(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi);
    }
    return angles;
}

TEST(WhoRideOn, ThreeArmsStandAThirdOfATurnApartAndTurnClockwise) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("whoRideOn"));
    // Wrong answers bring new quizzes until both wheels have three buckets each. The wait inside
    // the condition gives each quiz time to appear before it is counted.
    while (player.wait(1.4s), findAll<FerrisBucket>().size() != 2 * 3)
        bot->answerWrong();
    const std::vector<double> example = bucketAngles(*findAll<FerrisWheel>().front());
    FerrisWheel& turning = *findAll<FerrisWheel>().back();
    const std::vector<double> before = bucketAngles(turning);
    player.step(20);
    const std::vector<double> after = bucketAngles(turning);
    for (std::size_t arm = 0; arm < 3; ++arm) {
        // The remainder folds whole turns away: an arm at −120 degrees matches the expected 240.
        EXPECT_NEAR(std::remainder(example[arm] - 120.0 * arm, 360), 0, 1) << arm;
        // 20 frames at 0.005 radians make 0.1 radians, about 5.73 degrees.
        EXPECT_NEAR(std::remainder(after[arm] - before[arm], 360), 20 * 0.005 * 180 / std::numbers::pi, 0.01)
            << arm;
    }
}

TEST(WhoRideOn, ATapDuringTheRightMarkIsAWrongAnswerAndOneQuizFollows) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("whoRideOn"));
    player.onFrame = [&, isDone = false]() mutable {
        // Gets past this line once, on the first frame that shows the mark. The flag is set before
        // the taps, so a frame that runs during them returns here.
        if (!player.sees("right") || std::exchange(isDone, true))
            return;
        for (const ButtonItem* tile : findAll<ButtonItem>())
            player.tap(*tile);
    };
    bot->answerRight();
    // All tiles were tapped, but only one wrong answer counts: the 450 points stay and the combo
    // is gone.
    EXPECT_EQ(std::tuple(player.game().scoreBoard->score, player.game().comboCnt,
                         player.device.audio.timesPlayed("wrong")),
              std::tuple(450, 0, 1));
    bot->answerRight();
    EXPECT_EQ(player.game().scoreBoard->score, 900);
}

/// Every rider in every seat of the example, while the quiz wheel turns a whole turn above it.
TEST(WhoRideOn, TheExampleStaysInSightWhileTheWheelTurns) {
    using namespace whoRideOn;
    constexpr Rect STAGE{0, 0, Config::appWidth, Config::appHeight};
    constexpr int STEPS = 90;
    Player player;
    player.startGame("whoRideOn").waitUntil([] { return !findAll<ButtonItem>().empty(); });
    FerrisWheel& example = *findAll<FerrisWheel>().front();
    FerrisWheel& quiz = *findAll<FerrisWheel>().back();
    // 90 steps of 4 degrees make exactly one turn.
    quiz.play(2 * PI / STEPS);
    for (const std::size_t seats : {3, 4, 5})
        for (std::size_t first = 0; first < animalsNamesArr.size(); ++first) {
            std::vector<Animal> riders;
            // Takes neighbours from the list and wraps round at its end, so that over all values
            // of first each animal sits in each seat.
            for (std::size_t seat = 0; seat < seats; ++seat)
                riders.push_back(animalsNamesArr.at((first + seat) % animalsNamesArr.size()));
            example.makeQuiz(riders);
            quiz.makeQuiz(riders, {riders.back()});
            for (int step = 0; step < STEPS; ++step, player.step())
                for (const FerrisBucket* shown : findAll<FerrisBucket>(&example)) {
                    const Rect place = shown->stageBounds();
                    // A rectangle equals its intersection with the stage only if it lies wholly
                    // inside.
                    ASSERT_EQ(place.intersection(STAGE), place)
                        << seats << " seats, from " << riders[0].prefix << ": " << place.x << " to "
                        << place.right();
                    for (const FerrisBucket* passing : findAll<FerrisBucket>(&quiz))
                        ASSERT_FALSE(place.intersects(passing->stageBounds()))
                            << seats << " seats, from " << riders[0].prefix << ", at step " << step;
                }
        }
}

} // namespace
} // namespace support
