/*
 * Judges whether the puzzle figures are fair by comparing silhouettes, then tests the pool they
 * are drawn from and the game itself. shapeOf joins pieces into one silhouette, and expectFair
 * uses it to compare each piece with the rest and the decoy with the whole. The play tests find
 * the right tiles and the decoy through tilesInShadow.
 */
#include "game/gameDatas/MatchingPiecesLevelData.h"
#include "support/Bot.h"
#include "support/Silhouette.h"
#include "support/Tiles.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using Table = MatchingPiecesLevelData;
using Shapes = std::map<std::string, Silhouette>;

// Joins the pieces at their places in the figure. Positions are divided by the cell size because
// silhouettes are moved in cells.
Silhouette shapeOf(const std::vector<Table::Piece>& pieces, const Shapes& shapes) {
    Silhouette all;
    for (const auto& [name, x, y] : pieces)
        all = all | shapes.at(name).moved(x / Silhouette::CELL, y / Silhouette::CELL);
    return all;
}

void expectFair(const Table::Puzzle& puzzle, const Shapes& shapes) {
    // Starts with all choices and loses each piece of the figure in turn. A piece missing from the
    // choices fails at once, and exactly one name, the decoy, must be left.
    std::set<std::string> decoys{puzzle.choices.begin(), puzzle.choices.end()};
    for (const Table::Piece& piece : puzzle.pieces) {
        EXPECT_EQ(decoys.erase(piece.name), 1U);
        EXPECT_TRUE(piece.x >= 0 && piece.x <= 300 && piece.y >= 0 && piece.y <= 250);
        auto rest = puzzle.pieces;
        std::erase(rest, piece);
        const Silhouette own = shapeOf({piece}, shapes), others = shapeOf(rest, shapes);
        // Each piece has to touch the others, yet keep more than 0.6 of its outline visible so
        // that it can be recognised.
        EXPECT_GT(own.overlap(others), 0) << piece.name;
        EXPECT_GT(own.outlineShownBeside(others), 0.6) << piece.name;
    }
    const Silhouette figure = shapeOf(puzzle.pieces, shapes);
    EXPECT_LE(std::max(figure.width(), figure.height()) * Silhouette::CELL, 416);
    ASSERT_EQ(decoys.size(), 1U);
    // Even at its best place the decoy must not fit the figure well, or it could pass for a part
    // of it.
    EXPECT_LT(shapes.at(*decoys.begin()).bestFitIn(figure), 0.9);
}

TEST(MatchingPieces, EveryFigureFitsTheFrameShowsItsPiecesAndCannotHideItsDecoy) {
    const Shapes shapes = Silhouette::load("matchingPieces", "f_");
    EXPECT_EQ(shapes.size(), 29U);
    for (const auto& [level, count] : {std::pair{1, 20U}, {2, 20U}, {3, 20U}, {4, 22U}, {5, 18U}}) {
        std::set<std::vector<std::string>> seen;
        for (const Table::Puzzle& puzzle : Table::table(level)) {
            SCOPED_TRACE(testing::PrintToString(puzzle.choices));
            // A figure of level 1 has two pieces and three choices, one of level 5 has six pieces
            // and seven choices.
            EXPECT_EQ(puzzle.pieces.size(), level + 1U);
            EXPECT_EQ(puzzle.choices.size(), level + 2U);
            expectFair(puzzle, shapes);
            seen.insert(puzzle.choices);
        }
        EXPECT_EQ(seen.size(), count);
    }
}

TEST(MatchingPieces, ThePoolGathersTheLevelsTakesAMissBackAndIsRefilledWhenEmpty) {
    Random random{1};
    Table table;
    std::set<std::vector<std::string>> seen{table.getData(1, random).choices};
    Table::Puzzle last;
    // One draw at level 1 and 39 at level 2 use up the 20 puzzles of each table. All 40 can differ
    // only if the pool keeps the first level's puzzles when the second is added.
    for (int i = 1; i < 40; ++i)
        seen.insert((last = table.getData(2, random)).choices);
    EXPECT_EQ(seen.size(), 40U);
    table.returnToLevelDatas(last);
    // The pool is empty but for the returned puzzle, so that one must come next. The draw after it
    // finds nothing left and has to refill, which yields a puzzle already seen.
    EXPECT_EQ(table.getData(2, random), last);
    EXPECT_TRUE(seen.contains(table.getData(2, random).choices));
}

TEST(MatchingPieces, EachPieceScoresByTheComboAndTheDecoyIsJudgedEvenDuringTheMark) {
    Player player;
    player.startGame("matchingPieces").step();
    const auto pieces = tilesInShadow(true);
    AnswerTile& decoy = *tilesInShadow(false).at(0);
    // The second piece is tapped first, which shows that the order of the answers is free.
    player.tap(*pieces.at(1));
    EXPECT_EQ(player.game().scoreBoard->score, 50);
    EXPECT_FALSE(player.sees("right"));
    EXPECT_EQ(findLabelled(pieces[1]->id)->tint, WHITE);
    EXPECT_EQ(tilesInShadow(true), std::vector{pieces[0]});
    player.tap(*pieces[0]);
    EXPECT_EQ(player.game().scoreBoard->score, 50 + 100);
    EXPECT_TRUE(player.sees("right"));

    player.tap(decoy);
    // The figure was complete and its mark still up, yet the decoy turns the verdict to wrong.
    EXPECT_TRUE(player.sees("wrong"));
    EXPECT_EQ(pictureOn(decoy), "");
    player.step(10).tap(decoy).step(10); // a second verdict would keep the mark up
    EXPECT_EQ(findAll<AnswerTile>().size(), 3U);
}

TEST(MatchingPieces, AllSevenTilesOfTheLargestFigureAreOnTheStage) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("matchingPieces"));
    bot->thinkingTime = 0s;
    // The comma lets the next puzzle appear before its tiles are counted. The loop also stops when
    // the round is over, and the assertion below then fails.
    while (player.wait(0.4s), findAll<AnswerTile>().size() < 7 && !bot->isRoundOver())
        bot->answerRight();
    ASSERT_EQ(findAll<AnswerTile>().size(), 7U);
    const Rect grid = find<AnswerTile>()->parent()->stageBounds();
    EXPECT_LE(grid.bottom(), 1136);
    EXPECT_NEAR(grid.center().x, 320, 0.01);
}

} // namespace
} // namespace support
