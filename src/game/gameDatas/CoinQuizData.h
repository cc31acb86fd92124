#pragma once

#include "game/gameDatas/PuzzleTable.h"

namespace zentavio {

/// The questions of the coin quiz. Each new level starts afresh with its own table.
class CoinQuizData {
public:
    static constexpr int TOP_LEVEL = 5;

    struct Row {
        std::vector<int> upper, lower; // the coins' values, in the order they are laid out
        int total = 0;

        bool operator==(const Row&) const = default;
    };

    static std::vector<Row> table(int level);

    Row getData(int level, Random& random);

private:
    PuzzlePool<Row> crtData;
    int crtLevel = 0;
};

} // namespace zentavio
