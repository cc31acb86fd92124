/*
 * Checks the walk tables of the banana game as plain data, then plays the game through a Player
 * and a Bot. The data test replays each walk from both of its stored positions on a board of four
 * by four. The play tests read the arrows on the stage and compare what the monkey does, how many
 * arrows appear and which walks return with what the answers given so far call for.
 */
#include "game/Config.h"
#include "game/comps/findingBanana/Pieces.h"
#include "game/gameDatas/FindingBananaLevelData.h"
#include "support/Bot.h"
#include "support/MemoryWatch.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace findingBanana;

TEST(FindingBanana, EveryWalkOfTheTablesIsDifferentAndStaysOnTheBoard) {
    for (const auto& [level, count] : {std::pair{1, 16U}, {2, 34U}, {3, 36U}}) {
        std::set<std::string> walks;
        for (const Quiz& quiz : FindingBananaLevelData::table(level)) {
            EXPECT_TRUE(walks.insert(quiz.directions).second);
            EXPECT_EQ(quiz.directions.size(), level + 1U);
            // A quiz stores two positions, and the same walk has to fit on the board from both.
            // Columns and rows run from 0 to 3, so a step that leaves either range fails and
            // prints the walk.
            for (const int end : {0, 1}) {
                int col = quiz.columns[end], row = quiz.rows[end];
                for (const char direction : quiz.directions) {
                    col += stepOf(direction).cols;
                    row += stepOf(direction).rows;
                    EXPECT_TRUE(col >= 0 && col < 4 && row >= 0 && row < 4) << quiz.directions;
                }
            }
        }
        EXPECT_EQ(walks.size(), count);
    }
}

TEST(FindingBanana, AMissMakesTheMonkeyCryAndTheArrowsGrowToFour) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("findingBanana"));
    bot->answerWrong();
    EXPECT_EQ(find<NamedClip>()->currentAnimation(), "monkeyTears");
    bot->answerRight(5);
    // Five right answers after the miss earn 125 times 1, 2, 3, 4 and 5, which is 125 * 15 = 1875.
    EXPECT_EQ(player.game().scoreBoard->score, 125 * 15);
    for (const std::size_t arrows : {3, 4, 4}) {
        player.wait(0.4s);
        EXPECT_EQ(findAll<Arrow>().size(), arrows);
        bot->answerRight(5);
    }
}

TEST(FindingBanana, TheMonkeyFollowsTheArrowsFromLeftToRightAndASecondTapWaitsForTheVerdict) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("findingBanana"));
    bot->answerRight(10); // four arrows from here on
    player.wait(0.4s);
    std::vector<Arrow*> arrows = findAll<Arrow>();
    // The route is read by the arrows' place on the stage, so the order in which findAll returns
    // them does not matter.
    std::ranges::sort(arrows, {}, [](const Arrow* arrow) { return arrow->stageBounds().x; });
    const Node& monkey = *find<NamedClip>();
    std::vector<Point> route{monkey.position()};
    for (const Arrow* arrow : arrows) {
        const Rect shown = arrow->stageBounds();
        EXPECT_EQ(shown.intersection(Rect::of(Config::STAGE)), shown) << arrow->direction;
        const Step step = stepOf(arrow->direction);
        route.push_back(route.back() +
                        Point{static_cast<float>(step.cols), static_cast<float>(step.rows)} * 150);
    }
    // A position is recorded when it differs from the last one. Comparing the whole list with the
    // route therefore also fails on an extra stop or a wrong order.
    std::vector<Point> hops{monkey.position()};
    player.onFrame = [&] {
        if (monkey.position() != hops.back())
            hops.push_back(monkey.position());
    };
    const Point end = route.back();
    // The second tap goes one cell to the side, towards the middle of the stage, while the first
    // answer is still being acted out. If it counted, the verdict would not be "right".
    player.tap(end).wait(0.3s).tap(Point{end.x + (end.x < 320 ? 150.0F : -150.0F), end.y});
    player.waitUntil(isMarkShowing).onFrame = nullptr;
    EXPECT_EQ(hops, route);
    EXPECT_TRUE(player.sees("right"));
}

TEST(FindingBanana, AMissedWalkComesBack) {
    constexpr std::size_t FIRST_LEVELS_WALKS = 16;
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("findingBanana"));
    std::set<std::vector<std::string>> walks;
    for (std::size_t miss = 0; miss < FIRST_LEVELS_WALKS; ++miss) {
        player.wait(0.4s);
        std::vector<std::string> arrows;
        for (const Image* arrow : findAll<Arrow>())
            arrows.push_back(arrow->texture().name());
        walks.insert(arrows);
        bot->answerWrong();
    }
    // The first table holds 16 walks, so sixteen draws without a return would all differ. Fewer
    // different ones mean that a missed walk was dealt again.
    EXPECT_LT(walks.size(), FIRST_LEVELS_WALKS);
}

} // namespace
} // namespace support
