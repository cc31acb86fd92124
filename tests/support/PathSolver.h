/*
 * Searches depth first, with two methods that call each other: startNextPath opens the path of the
 * next pair, and extend lengthens it cell by cell until it reaches the pair's other end. Each step
 * is undone on return, so taken and paths always describe the current attempt.
 */
#pragma once

#include "game/comps/connectingBlocks/Paths.h"

#include <algorithm>

namespace support {

/// Finds the ways of joining all pairs of a puzzle with paths that fill the board.
class PathSolver {
public:
    using Solution = std::vector<zentavio::connectingBlocks::Path>;

    /// At most two, which is enough to tell whether the filling is unique.
    static std::vector<Solution> solve(const zentavio::connectingBlocks::Puzzle& puzzle) {
        PathSolver solver{puzzle};
        solver.startNextPath();
        return solver.found;
    }

private:
    using Cell = zentavio::connectingBlocks::Cell;
    static constexpr int SIDE = zentavio::connectingBlocks::SIDE;

    explicit PathSolver(const zentavio::connectingBlocks::Puzzle& puzzle) : puzzle(puzzle) {
        // Both ends count as taken from the start, which keeps other paths off them.
        for (const auto& pair : puzzle)
            taken |= bitOf(pair[0]) | bitOf(pair[1]);
    }

    static unsigned bitOf(Cell cell) { return 1U << (cell.row * SIDE + cell.col); }

    void startNextPath() {
        if (paths.size() < puzzle.size()) {
            paths.push_back({puzzle[paths.size()][0]});
            extend();
            paths.pop_back();
        } else if (taken == (1U << SIDE * SIDE) - 1) {
            // Reached only when all pairs are joined and every cell's bit is set; joined pairs
            // that leave a gap are dropped.
            found.push_back(paths);
        }
    }

    void extend() {
        // A copy, because the push_back below may move the path's cells.
        const auto [row, col] = paths.back().back();
        for (const Cell next :
             {Cell{row - 1, col}, Cell{row + 1, col}, Cell{row, col - 1}, Cell{row, col + 1}}) {
            const bool arrives = next == puzzle[paths.size() - 1][1];
            // The board test must come before bitOf, whose shift is valid only for cells on the
            // board. A path may enter its own end although that is taken.
            if (found.size() > 1 || !next.isOnBoard() || (!arrives && (taken & bitOf(next)) != 0))
                continue;
            const unsigned before = taken;
            taken |= bitOf(next);
            paths.back().push_back(next);
            arrives ? startNextPath() : extend();
            paths.back().pop_back();
            taken = before;
        }
    }

    const zentavio::connectingBlocks::Puzzle& puzzle;
    unsigned taken = 0;
    Solution paths;
    std::vector<Solution> found;
};

} // namespace support
