#pragma once

#include "game/Namespace.h"

#include <array>
#include <string>
#include <vector>

namespace zentavio::connectingBlocks {

constexpr int SIDE = 5; // of the board, in cells

struct Cell {
    int row, col;

    auto operator<=>(const Cell&) const = default;
    bool isOnBoard() const { return row >= 0 && row < SIDE && col >= 0 && col < SIDE; }
    int distanceTo(Cell other) const { return std::abs(row - other.row) + std::abs(col - other.col); }
};

using Pair = std::array<Cell, 2>;
using Puzzle = std::vector<Pair>;
using Path = std::vector<Cell>;

/// The paths on a board, one for each pair, and the rules of drawing them. A pair's colour, here, is its
/// index.
class Paths {
public:
    static constexpr int NONE = -1;

    struct Move {
        bool isWrong = false; // the cell carried a path already
        bool joins = false;
        bool isBlocked = false; // by another pair's figure
    };

    explicit Paths(Puzzle puzzle = {}) : pairs(std::move(puzzle)), paths(pairs.size()) {}

    /// A finger comes down: a figure starts its path anew, and a path is cut after the cell.
    void begin(Cell cell);
    /// The finger is on this cell now. A jump, a joined pair or another pair's figure ends the drawing.
    Move enter(Cell cell);
    void lift();

    /// Of the cell's figure, and of its piece of path.
    int itemColor(Cell cell) const;
    int edgeColor(Cell cell) const;
    const Path& pathOf(int pair) const { return paths[pair]; }
    /// The name of the picture of the cell's piece of path.
    std::string pieceAt(Cell cell) const;
    bool isComplete() const;

    int touchedItemColor = NONE; // of the path that the finger draws

private:
    Puzzle pairs;
    std::vector<Path> paths;
};

} // namespace zentavio::connectingBlocks
