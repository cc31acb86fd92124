/*
 * Reads the road boards from the puzzle text once, on the first call of `quizArr`, and follows a
 * board's road from its start gate.
 */
#include "game/gameDatas/LainLineLevelData.h"

namespace zentavio::puzzleText {
extern const std::string_view lane;
}

namespace zentavio::laneLine {
namespace {

// The code is a side letter followed by one digit.
Gate readGate(const std::string& code) {
    return {static_cast<Side>(SIDE_LETTERS.find(code.at(0))), code.at(1) - '0'};
}

Puzzle readPuzzle(const PuzzleEntry& entry) {
    using Row = std::array<int, COLS>;
    return {readGate(entry[0][0].text),
            readGate(entry[0][1].text),
            entry[1].as<decltype(Puzzle::entries)>(),
            {entry[2].as<Row>(), entry[3].as<Row>(), entry[4].as<Row>()}};
}

} // namespace

std::vector<Step> Puzzle::route() const {
    std::vector<Step> steps;
    Side from = start.side;
    // Each tile's exit side leads to the next cell, which is entered from the opposite side:
    // leaving right means entering from the left. The walk ends off the board.
    for (Cell cell = start.cell(); cell.isOnBoard(); cell = cell.beyond(steps.back().to())) {
        steps.push_back({cell, from, types[cell.r][cell.c]});
        from = opposite(steps.back().to());
    }
    return steps;
}

const std::vector<Puzzle>& LainLineLevelData::quizArr() {
    static const std::vector<Puzzle> TABLE = readTable(puzzleText::lane, readPuzzle);
    return TABLE;
}

} // namespace zentavio::laneLine
