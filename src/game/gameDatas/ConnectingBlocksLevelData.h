#pragma once

#include "game/comps/connectingBlocks/Paths.h"
#include "game/gameDatas/PuzzleTable.h"

namespace zentavio::connectingBlocks {

/// Deals every puzzle once before any comes again.
class ConnectingBlocksLevelData {
public:
    static const std::vector<Puzzle>& table();

    Puzzle deal(Random& random) { return datasArr.draw(random, table()); }

private:
    PuzzlePool<Puzzle> datasArr;
};

} // namespace zentavio::connectingBlocks
