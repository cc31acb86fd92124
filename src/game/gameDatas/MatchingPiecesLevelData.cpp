/*
 * Deals figures from a pool that gains a level's table whenever the level changes.
 */
#include "game/gameDatas/MatchingPiecesLevelData.h"

namespace zentavio {

namespace puzzleText {
extern const std::string_view pieces;
}

namespace {

MatchingPiecesLevelData::Puzzle readPuzzle(const PuzzleEntry& row) {
    MatchingPiecesLevelData::Puzzle puzzle{.choices = row.items.back().as<std::vector<std::string>>()};
    // The last item holds the choices, so a row of four items has three pieces.
    for (std::size_t i = 0; i + 1 < row.items.size(); ++i)
        puzzle.pieces.push_back({row[i][0].text, row[i][1].number, row[i][2].number});
    return puzzle;
}

} // namespace

std::vector<MatchingPiecesLevelData::Puzzle> MatchingPiecesLevelData::table(int level) {
    return readTable(puzzleText::pieces, readPuzzle, level);
}

MatchingPiecesLevelData::Puzzle MatchingPiecesLevelData::getData(int level, Random& random) {
    if (std::exchange(crtLevle, level) != level)
        crtLevelDatas.add(table(level));
    // An emptied pool is refilled with every level up to this one: at level 3, tables 1, 2 and 3
    // together.
    if (crtLevelDatas.empty())
        for (int reached = 1; reached <= level; ++reached)
            crtLevelDatas.add(table(reached));
    return crtLevelDatas.draw(random);
}

} // namespace zentavio
