#pragma once

#include "game/comps/laneLine/Roads.h"
#include "game/gameDatas/PuzzleTable.h"

namespace zentavio::laneLine {

struct Puzzle {
    Gate finish, start;
    std::vector<std::vector<std::string>> entries; // side letters, or "n" off the route
    std::array<std::array<int, COLS>, ROWS> types;

    /// The tiles in driving order.
    std::vector<Step> route() const;
};

/// Deals every road board once before any comes again, but for those that were missed.
class LainLineLevelData {
public:
    static const std::vector<Puzzle>& quizArr();

    Puzzle getData(Random& random) { return clonedArr.draw(random, quizArr()); }
    void returnToData(const Puzzle& puzzle) { clonedArr.putBack(puzzle); }

private:
    PuzzlePool<Puzzle> clonedArr;
};

} // namespace zentavio::laneLine
