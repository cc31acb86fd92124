/*
 * Parses the puzzles on the first call of `table` and hands out the same list from then on.
 */
#include "game/gameDatas/ConnectingBlocksLevelData.h"

namespace zentavio::puzzleText {
extern const std::string_view connecting;
}

namespace zentavio::connectingBlocks {
namespace {

// The entry [[[0, 1], [2, 3]]] is a puzzle of one pair, `Cell{0, 1}` and `Cell{2, 3}`.
Puzzle readPuzzle(const PuzzleEntry& entry) {
    Puzzle puzzle;
    for (const PuzzleEntry& pair : entry.items)
        puzzle.push_back(
            {Cell{pair[0][0].number, pair[0][1].number}, Cell{pair[1][0].number, pair[1][1].number}});
    return puzzle;
}

} // namespace

const std::vector<Puzzle>& ConnectingBlocksLevelData::table() {
    static const std::vector<Puzzle> TABLE = readTable(puzzleText::connecting, readPuzzle);
    return TABLE;
}

} // namespace zentavio::connectingBlocks
