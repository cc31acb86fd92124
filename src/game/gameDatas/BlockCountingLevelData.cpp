/*
 * Deals piles from a pool that grows by a level's table whenever the level changes.
 */
#include "game/gameDatas/BlockCountingLevelData.h"

namespace zentavio {

namespace puzzleText {
extern const std::string_view blocks;
}

std::vector<BlockCountingLevelData::Pile> BlockCountingLevelData::table(int level) {
    return readTable<Pile>(
        puzzleText::blocks, [](const PuzzleEntry& pile) { return pile.as<Pile>(); }, level);
}

BlockCountingLevelData::Pile BlockCountingLevelData::getData(int level, Random& random) {
    if (std::exchange(crtLevle, level) != level)
        crtLevelDatas.add(table(level));
    // Whatever the level, an emptied pool gets the top table: after the last pile at level 2, that
    // of level 4.
    if (crtLevelDatas.empty())
        crtLevelDatas.reset(table(TOP_LEVEL));
    return crtLevelDatas.draw(random);
}

} // namespace zentavio
