#pragma once

#include "game/gameDatas/PuzzleTable.h"

#include <array>

namespace zentavio {

/// The piles of block counting. Each new level adds its table to what is left of the earlier ones.
class BlockCountingLevelData {
public:
    static constexpr int TOP_LEVEL = 4;
    static constexpr int EMPTY = 5; // any other cell is a cube, and holds its layer's index

    using Row = std::array<int, 5>;
    using Layer = std::vector<Row>;  // from the back
    using Pile = std::vector<Layer>; // from the bottom

    static std::vector<Pile> table(int level);

    Pile getData(int level, Random& random);
    void returnToLevelDatas(Pile data) { crtLevelDatas.putBack(std::move(data)); }

private:
    PuzzlePool<Pile> crtLevelDatas;
    int crtLevle = 0;
};

} // namespace zentavio
