/*
 * Deals quiz rows from a pool that is replaced whenever the level changes.
 */
#include "game/gameDatas/CoinQuizData.h"

namespace zentavio {

namespace puzzleText {
extern const std::string_view coins;
}

namespace {

CoinQuizData::Row readRow(const PuzzleEntry& row) {
    return {row[0].as<std::vector<int>>(), row[1].as<std::vector<int>>(), row[2].number};
}

} // namespace

std::vector<CoinQuizData::Row> CoinQuizData::table(int level) {
    return readTable(puzzleText::coins, readRow, level);
}

CoinQuizData::Row CoinQuizData::getData(int level, Random& random) {
    if (std::exchange(crtLevel, level) != level)
        crtData.reset(table(level));
    // `crtLevel` stays as it is, so later calls at the same level go on drawing from this refill
    // of level 4 or 5.
    if (crtData.empty())
        crtData.reset(table(random.integer(TOP_LEVEL - 1, TOP_LEVEL)));
    return crtData.draw(random);
}

} // namespace zentavio
