/*
 * Checks the rules of the dessert board without a running game: item areas, matching groups,
 * falling pieces, the search for a move, and dealing. Boards are drawn as rows of text from the
 * top, and cells are given as row and column. Digits are kinds of pieces, a space is a gap, and a
 * dot fills a place without forming a group. The expected cells are compared in order.
 */
#include "support/DessertBoard.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace foodPang;

TEST(DessertBoard, AnItemHitsItsAreaUpToTheEdges) {
    const struct {
        std::vector<std::string> rows;
        Cells area;
    } CASES[]{
        {{"B......"}, {{1, 0}, {0, 1}, {1, 1}, {0, 0}}},
        {{".......", "......B"}, {{0, 5}, {1, 5}, {2, 5}, {0, 6}, {2, 6}, {1, 6}}},
        {{".......", ".B....."}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 1}}},
        {{"......H"}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}},
        {{"......V"}, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}},
        {{"F......"},
         {{0, 1},
          {1, 0},
          {0, 2},
          {2, 0},
          {0, 3},
          {3, 0},
          {0, 4},
          {4, 0},
          {0, 5},
          {5, 0},
          {0, 6},
          {6, 0},
          {0, 0}}},
        {{"M..0...", "0.1...."}, {{0, 3}, {1, 0}, {0, 0}}},
        {{"M......"}, {{0, 0}}},
    };
    for (const auto& [rows, area] : CASES) {
        const Board board = boardOf(rows);
        // The last argument is the kind that M collects: with 0 it takes both 0 pieces and itself
        // but leaves the 1.
        EXPECT_EQ(areaOf(board, itemsOn(board).at(0), 0), area) << rows.back();
    }
}

TEST(DessertBoard, AChainTakesTheGroupOfTheFirstCellThatHasOne) {
    EXPECT_EQ(firstGroup(boardOf({"....111", "000...."})), (Cells{{0, 4}, {0, 5}, {0, 6}}));
    // Only runs through the first cell count, so the column below the second cell is left out.
    EXPECT_EQ(firstGroup(boardOf({"000....", ".0.....", ".0....."})), (Cells{{0, 0}, {0, 1}, {0, 2}}));
    // The corner lies in both runs and is listed twice: 3 + 3 = 6 entries for five cells.
    EXPECT_EQ(firstGroup(boardOf({"000....", "0......", "0......"})).size(), 6U);
    // Neither a row of items nor one of gaps is a group, and an item between equal pieces breaks
    // their run.
    EXPECT_TRUE(firstGroup(boardOf({"BBB.   ", "00H0..."})).empty());
}

TEST(DessertBoard, PiecesFallStraightDownOverTheGaps) {
    const Board before = boardOf({"0.....1", " ..... ", "B......", " ......"});
    Board board = before;
    for (const auto [from, to] : fallsOn(before)) {
        // The falls must come in an order that has each target empty by its turn: in the first
        // column B has to leave before the 0 can take its place.
        ASSERT_EQ(board[to], NO_GEM);
        std::swap(board[from], board[to]);
    }
    EXPECT_EQ(board, boardOf({" ..... ", " .....1", "0......", "B......"}));
}

TEST(DessertBoard, TheMoveSearchNamesThePiecesOfTheFirstMove) {
    EXPECT_TRUE(findMoreMatches(boardOf({})).empty());
    // The piece to move comes first: (0, 3) steps left and joins the two others.
    EXPECT_EQ(findMoreMatches(boardOf({"00.0...", "11.1..."})), (Cells{{0, 3}, {0, 1}, {0, 0}}));
    EXPECT_EQ(findMoreMatches(boardOf({"0B0....", ".0....."})), (Cells{{1, 1}, {0, 0}, {0, 2}}));
}

TEST(DessertBoard, EveryDealHasAMoveAndNoRun) {
    // One generator serves all the deals, so the boards vary while the run stays repeatable.
    Random random{1};
    for (int i = 0; i < 300; ++i) {
        const Board board = deal(random, i % 2 == 0 ? 6 : 10); // with ten kinds, many a draw has no move
        ASSERT_TRUE(firstGroup(board).empty());
        ASSERT_FALSE(findMoreMatches(board).empty());
    }
}

} // namespace
} // namespace support
