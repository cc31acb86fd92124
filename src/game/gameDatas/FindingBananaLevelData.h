#pragma once

#include "game/gameDatas/PuzzleTable.h"

#include <array>

namespace zentavio::findingBanana {

constexpr int BOARD_CELLS = 4; // on a side

struct Step {
    int cols, rows;
};

/// A move of one cell: 'u', 'd', 'l' or 'r'.
Step stepOf(char direction);

struct Quiz {
    std::string directions;
    std::array<int, 2> columns, rows; // the first and the last from which the monkey may start
};

class FindingBananaLevelData {
public:
    static constexpr int TOP_LEVEL = 3;
    static std::vector<Quiz> table(int level);

    /// Above the top level every question comes from the whole table again.
    Quiz getQuiz(int level, Random& random);
    void returnQuiz(const Quiz& quiz) { crtLevelArr.putBack(quiz); }

private:
    int crtLevel = 0;
    PuzzlePool<Quiz> crtLevelArr;
};

} // namespace zentavio::findingBanana
