/*
 * Checks the connecting blocks game on three levels: the puzzles in its table, the path rules on
 * their own, and whole rounds with score, verdict and pauses. The rule tests feed cells straight
 * into Paths by way of drag. The round tests read the board on the stage, have PathSolver find a
 * filling, and draw it with press, move and release.
 */
#include "game/comps/common/GameResult.h"
#include "game/gameDatas/ConnectingBlocksLevelData.h"
#include "support/Bot.h"
#include "support/ConnectingBoard.h"
#include "support/PathSolver.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace connectingBlocks;

/// One pair across the top row, and one down the middle column under it.
Paths crossroads() {
    return Paths{{{Cell{0, 0}, Cell{0, 4}}, {Cell{1, 2}, Cell{4, 2}}}};
}

/// Returns the number of wrong moves.
int drag(Paths& paths, const Path& cells) {
    // Needs at least one cell. The first one is passed to begin and then entered again by the
    // loop.
    paths.begin(cells.front());
    int wrong = 0;
    for (const Cell cell : cells)
        wrong += paths.enter(cell).isWrong ? 1 : 0;
    paths.lift();
    return wrong;
}

TEST(ConnectingBlocks, TheTableHasItsMakeUpAndEveryBoardCanBeFilled) {
    std::set<Puzzle> different;
    int withFive = 0, unique = 0;
    for (const Puzzle& puzzle : ConnectingBlocksLevelData::table()) {
        std::set<Cell> cells;
        for (const auto& [first, last] : puzzle) {
            // The set drops duplicates, so its size equals twice the number of pairs only if no
            // two figures share a cell.
            cells.insert({first, last});
            EXPECT_GE(first.distanceTo(last), 2);
        }
        EXPECT_THAT(cells.size(), testing::AllOf(2 * puzzle.size(), testing::AnyOf(8U, 10U)));
        const std::size_t fillings = PathSolver::solve(puzzle).size();
        EXPECT_GT(fillings, 0U);
        different.insert(puzzle);
        withFive += puzzle.size() == 5 ? 1 : 0;
        unique += fillings == 1 ? 1 : 0;
    }
    // The last number counts the puzzles that can be filled in a single way, which is not required
    // of the others.
    EXPECT_EQ(std::tuple(different.size(), withFive, unique), std::tuple(102U, 78, 95));
}

TEST(ConnectingBlocks, CrossingCutsTheOtherPathAndSteppingBackOnesOwn) {
    Paths paths = crossroads();
    EXPECT_EQ(drag(paths, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}), 0);
    // The first wrong move is entering {3, 2}, which cuts the middle path down to the two cells
    // above it. The second is stepping back from {3, 3} to {3, 2}.
    EXPECT_EQ(drag(paths, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 2}}), 2);
    EXPECT_EQ(paths.pathOf(1), (Path{{1, 2}, {2, 2}}));
    EXPECT_EQ(paths.pieceAt({0, 0}) + paths.pieceAt({1, 0}) + paths.pieceAt({3, 0}) + paths.pieceAt({3, 1}) +
                  paths.pieceAt({3, 2}) + paths.pieceAt({3, 3}),
              "bvrthln");
}

TEST(ConnectingBlocks, AJumpOrAForeignFigureEndsTheDragAndAFigureErasesItsPath) {
    Paths paths = crossroads();
    // Entering {1, 2}, a figure of the other pair, ends the drag without a wrong move, so {1, 3}
    // is ignored.
    EXPECT_EQ(drag(paths, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}}), 0);
    // Picks the path up at its open end, then jumps two cells; the drag is over before {0, 3}
    // comes, so the length stays three.
    drag(paths, {{0, 2}, {0, 4}, {0, 3}});
    EXPECT_EQ(paths.pathOf(0).size(), 3U);
    drag(paths, {{0, 2}, {0, 3}, {0, 4}});
    drag(paths, {{4, 2}, {3, 2}, {2, 2}, {1, 2}});
    // Joining both pairs is enough here, though cells such as {1, 0} are still empty.
    EXPECT_TRUE(paths.isComplete());
    drag(paths, {{0, 4}});
    EXPECT_FALSE(paths.isComplete());
    EXPECT_EQ(paths.edgeColor({0, 0}), Paths::NONE);
}

TEST(ConnectingBlocks, EachPairScoresTheLastCountsTwiceAndAWrongMoveShowsNoMark) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("connectingBlocks"));
    const int pairs = static_cast<int>(findAll<MovieClip>().size() / 2);
    bot->answerRight();
    // The combo rises with each pair: four pairs give 50 * 10 = 500, five give 50 * 15 = 750.
    EXPECT_EQ(player.game().scoreBoard->score, 50 * pairs * (pairs + 1) / 2);
    bot->answerWrong();
    EXPECT_EQ(std::pair(player.game().comboCnt, player.device.audio.timesPlayed("wrong")), std::pair(0, 0));
    // Cuts the round short so that the result can be read. It counts one right answer more than
    // there are pairs, and the wrong move too, although that made no sound.
    player.game().gameTimer->crtTime = 1;
    player.wait(4s);
    EXPECT_THAT(textsIn(find<GameResult>()),
                testing::Contains(testing::StartsWith("- Right Answers : " + std::to_string(pairs + 1) +
                                                      "\n- Wrong Answers : 1")));
}

class ConnectingBlocksRound : public testing::Test {
protected:
    ConnectingBlocksRound() {
        player.startGame("connectingBlocks");
        // Any filling will do, so the first is taken; at throws if the board has none.
        solution = PathSolver::solve(readConnectingBoard()).at(0);
    }

    void draw(const Path& path) {
        player.press(centreOf(path.front()));
        for (const Cell cell : path)
            player.moveTo(centreOf(cell));
        player.release();
    }

    Player player;
    PathSolver::Solution solution;
};

TEST_F(ConnectingBlocksRound, APairJoinedAgainScoresAgain) {
    draw(solution[0]);
    draw(solution[0]);
    // Drawing from a figure erases the joined path, so the second join is a new one and scores at
    // combo two.
    EXPECT_EQ(player.game().scoreBoard->score, 50 + 100);
}

TEST_F(ConnectingBlocksRound, TheCircleStaysAfterAJumpAndHidesAtAJoin) {
    const Path& path = solution[0];
    player.press(centreOf(path.front()));
    // The ends of a pair are at least two cells apart, so going straight to the other end is a
    // jump.
    player.moveTo(centreOf(path.back()));
    EXPECT_TRUE(findLabelled("circle"));
    player.release();
    player.press(centreOf(path.front()));
    for (const Cell cell : path)
        player.moveTo(centreOf(cell));
    EXPECT_FALSE(findLabelled("circle"));
}

TEST_F(ConnectingBlocksRound, PausesJustAfterTheLastPairLoseNeitherTheVerdictNorTheClock) {
    for (const Path& path : solution)
        draw(path);
    // Read before the verdict on the finished board is in, which is why one more is expected after
    // the pause.
    const int combo = player.game().comboCnt;
    player.game().pauseGame();
    player.wait(2s).leaveFor(1s).tap(GameEvent::RESUME_GAME).wait(1s);
    EXPECT_EQ(std::pair(player.game().comboCnt, MiniGameBase::isValidating), std::pair(combo + 1, false));
}

TEST_F(ConnectingBlocksRound, TheLastPairsVerdictDoesNotReachTheNextGame) {
    for (const Path& path : solution)
        draw(path);
    player.game().pauseGame();
    player.wait(0.1s).tap(GameEvent::RESTART_GAME).wait(1s);
    // A verdict carried over would raise the combo of the new game, whose input is still shut at
    // this point.
    EXPECT_EQ(std::pair(player.game().comboCnt, MiniGameBase::isValidating), std::pair(0, true));
}

} // namespace
} // namespace support
