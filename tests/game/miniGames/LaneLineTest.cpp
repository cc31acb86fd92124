/*
 * Checks the road puzzles as data, their tile pictures against the road logic, and then the game
 * in play. expectSound compares a puzzle's stored types and entries with the route that the puzzle
 * itself computes. The play tests solve long series with a Bot to see which puzzles return, how
 * many tiles are covered and how the board turns.
 */
#include "game/comps/laneLine/LaneLineBlockContainer.h"
#include "support/Bot.h"
#include "support/Silhouette.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace laneLine;
using testing::ElementsAre;
using testing::Pair;

// The route must end at the finish, on its side. A cell on the route stores the letter of the side
// it is entered from, and a cell off the route stores 'n' and has no road. Extra road beside the
// route therefore fails.
void expectSound(const Puzzle& puzzle) {
    const std::vector<Step> route = puzzle.route();
    EXPECT_EQ(std::pair(route.back().cell, route.back().to()),
              std::pair(puzzle.finish.cell(), puzzle.finish.side));
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            const auto step = std::ranges::find(route, Cell{r, c}, &Step::cell);
            EXPECT_EQ(puzzle.entries[r][c][0],
                      step == route.end() ? 'n' : SIDE_LETTERS[static_cast<int>(step->from)]);
            EXPECT_EQ(puzzle.types[r][c] == NO_ROAD, step == route.end());
        }
}

TEST(LaneLine, TheTableHasItsMakeUpAndEveryRouteReachesItsExit) {
    std::map<std::size_t, int> lengths;
    std::map<long, int> bends;
    std::map<std::pair<Side, int>, int> starts;
    std::set<std::pair<decltype(Puzzle::types), decltype(Puzzle::entries)>> different;
    int returning = 0;
    for (const Puzzle& puzzle : LainLineLevelData::quizArr()) {
        expectSound(puzzle);
        ++lengths[puzzle.route().size()];
        // Tile types below 4 count as bends.
        ++bends[std::ranges::count_if(puzzle.route(), [](const Step& step) { return step.type < 4; })];
        ++starts[{puzzle.start.side, puzzle.start.index}];
        // Puzzles with the same types and entries fall together here, so the size of the set is
        // the number of different boards.
        different.emplace(puzzle.types, puzzle.entries);
        returning += puzzle.start.side == puzzle.finish.side ? 1 : 0;
    }
    // The counts add up to 10 + 38 + 65 + 25 + 1 = 139 puzzles, of which 134 are different.
    EXPECT_THAT(lengths, ElementsAre(Pair(5, 10), Pair(6, 38), Pair(7, 65), Pair(8, 25), Pair(9, 1)));
    // All twelve starting places occur, each 10 to 12 times.
    EXPECT_THAT(starts, testing::AllOf(testing::SizeIs(12),
                                       testing::Each(Pair(testing::_, testing::AnyOf(10, 11, 12)))));
    EXPECT_TRUE(bends.begin()->first >= 2 && bends.rbegin()->first <= 7 && bends[5] + bends[6] >= 70);
    EXPECT_EQ(std::pair(different.size(), returning), std::pair(134UL, 1));
}

TEST(LaneLine, ATilesPictureShowsItsRoad) {
    // A pixel counts as road when it is fairly dark and has more blue than green.
    const auto isAsphalt = [](const std::uint8_t* rgba) { return rgba[1] < 128 && rgba[2] > rgba[1]; };
    const auto pictures = Silhouette::load("laneLine", "r_", isAsphalt);
    // One point near each edge: top, right, bottom, left. The picture must show road there exactly
    // when exitOf finds a way out from that side.
    constexpr std::array<std::array<int, 2>, 4> MOUTHS{{{70, 2}, {166, 70}, {70, 166}, {2, 70}}}; // by `Side`
    for (int type = 0; type <= NO_ROAD; ++type)
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(pictures.at("r_" + std::to_string(type)).covers(MOUTHS[side][0], MOUTHS[side][1]),
                      exitOf(type, static_cast<Side>(side)).has_value())
                << "type " << type << ", side " << SIDE_LETTERS[side];
}

TEST(LaneLine, MissedPuzzlesComeBackAndNoOtherBeforeAllAreSolved) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("laneLine"));
    bot->thinkingTime = 0s;
    bot->answerWrong(5);
    std::set<std::tuple<std::vector<std::string>, float, float>> boards;
    // One round for each of the 139 entries in the table. The clock is refilled every time, so
    // that the series fits into a single game.
    for (int puzzle = 0; puzzle < 139; ++puzzle) {
        player.wait(0.4s).game().gameTimer->crtTime = 60;
        std::vector<std::string> roads;
        for (LaneLineBlock* tile : findAll<LaneLineBlock>())
            roads.push_back(picturesIn(tile).front());
        // A board is told apart by the pictures of its tiles and the place of the car. A solved
        // puzzle that came back early would take the place of a new one and could leave fewer than
        // 134.
        boards.emplace(roads, findLabelled("car")->x, findLabelled("car")->y);
        bot->answerRight();
    }
    EXPECT_EQ(boards.size(), 134U) << "the table holds five twice";
}

TEST(LaneLine, MoreTilesAreCoveredAndThenTheBoardTurns) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("laneLine"));
    bot->thinkingTime = 0.1s;
    // Solves some more puzzles, waits for the next board and returns how many of its tiles are
    // covered. The counts add up from call to call.
    const auto coversAfter = [&](int puzzles) {
        bot->answerRight(puzzles);
        player.wait(0.4s);
        return findAll<LaneLineQmark>().size();
    };
    EXPECT_EQ(coversAfter(5), 1U);
    EXPECT_EQ(coversAfter(1), 2U);
    // Six answers in a row earn 50 * (1 + 2 + 3 + 4 + 5 + 6) = 1050. The 350 and 400 further down
    // go on in the same way, as 50 * 7 and 50 * 8.
    EXPECT_EQ(player.game().scoreBoard->score, 1050);
    EXPECT_EQ(coversAfter(1), 2U);
    EXPECT_EQ(player.game().scoreBoard->score, 1050 + 350 + 400 + 3600)
        << "only the solved puzzle starts fever";
    EXPECT_EQ(coversAfter(4), 3U);
    coversAfter(3);
    // The board is still upright after 5 + 1 + 1 + 4 + 3 = 14 solved puzzles and turns from the
    // fifteenth on.
    EXPECT_EQ(find<LaneLineBlockContainer>()->rotation, 0);
    coversAfter(1);
    EXPECT_NE(find<LaneLineBlockContainer>()->rotation, 0);

    bot->answerWrong();
    player.tap("arrowFup");
    EXPECT_EQ(std::pair(player.game().comboCnt, findAll<LaneLineQmark>().size()), std::pair(0, 2UL));
}

TEST(LaneLine, TheSpinKeepsItsWayUntilTheTopLevelAndThenChangesByPuzzle) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("laneLine"));
    bot->thinkingTime = 0.1s;
    // Returns the number of different spin directions seen over the puzzles: 1 if all of them
    // turned the same way, 2 if both ways occurred.
    const auto waysOver = [&](int puzzles) {
        std::set<bool> ways;
        for (int i = 0; i < puzzles; ++i) {
            player.game().gameTimer->crtTime = 60;
            bot->answerRight();
            player.wait(0.4s);
            const float before = find<LaneLineBlockContainer>()->rotation;
            // A single frame is enough to see the direction, since the rotation either grows or
            // does not.
            player.step();
            ways.insert(find<LaneLineBlockContainer>()->rotation > before);
        }
        return ways.size();
    };
    // Brings the game to the last puzzle before the board starts to turn.
    bot->answerRight(14);
    EXPECT_EQ(waysOver(10), 1U);
    EXPECT_EQ(waysOver(12), 2U);
}

} // namespace
} // namespace support
