#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "game/Namespace.h"

#include <array>
#include <optional>

// The rules of the dessert board, on a plain grid of kinds.
namespace zentavio::foodPang {

constexpr int BOARD_ROWS = 7, BOARD_COLS = 7;
constexpr float GEM_WH = 90;

// The plain kinds count from 0.
constexpr int NO_GEM = -1;
constexpr int ITEM_BOMB = 10, ITEM_FIRE = 11, ITEM_WAVE_H = 12, ITEM_WAVE_V = 13, ITEM_HAMMER = 14;
constexpr int ITEM_NONE = 15; // no piece's kind: it tags the removal of a plain group

constexpr bool isItem(int kind) {
    return kind >= ITEM_BOMB && kind <= ITEM_HAMMER;
}

/// A place on the board, or a step from one place to another.
struct Cell {
    int row = 0, col = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
    constexpr bool isOnBoard() const { return row >= 0 && row < BOARD_ROWS && col >= 0 && col < BOARD_COLS; }
    /// Its top left corner, from that of the board.
    constexpr Point position() const {
        return Point{static_cast<float>(col), static_cast<float>(row)} * GEM_WH;
    }
};
using Cells = std::vector<Cell>;

constexpr Cell SWIPE_UP{-1, 0}, SWIPE_DOWN{1, 0}, SWIPE_LEFT{0, -1}, SWIPE_RIGHT{0, 1};
inline constexpr std::array DIRECTIONS{SWIPE_UP, SWIPE_DOWN, SWIPE_LEFT, SWIPE_RIGHT};

/// In reading order.
inline constexpr auto ALL_CELLS = [] {
    std::array<Cell, std::size_t{BOARD_ROWS} * BOARD_COLS> cells;
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[i] = {i / BOARD_COLS, i % BOARD_COLS};
    return cells;
}();

template <class T>
class Grid {
public:
    explicit Grid(T value) { values.fill(value); }

    bool operator==(const Grid&) const = default;
    T& operator[](Cell cell) { return values[cell.row * BOARD_COLS + cell.col]; }
    const T& operator[](Cell cell) const { return values[cell.row * BOARD_COLS + cell.col]; }

private:
    std::array<T, ALL_CELLS.size()> values;
};
using Board = Grid<int>;

/// The cell's row run and then its column run, each only if it is three or longer. Both begin with the cell,
/// the pivot, which so counts twice where they cross.
Cells groupAt(const Board& board, Cell pivot);
/// That of the first cell that has one; empty if none has.
Cells firstGroup(const Board& board);

struct Reward {
    int item = ITEM_NONE;
    int bonusPoint = 0;
};
Reward rewardFor(const Cells& group);

Cells itemsOn(const Board& board);
/// What the item in a cell hits, itself included. Only a hammer heeds `hammeredKind`.
Cells areaOf(const Board& board, Cell item, int hammeredKind);

struct Fall {
    Cell from, to;
};
/// In an order in which each piece finds its new cell empty.
std::vector<Fall> fallsOn(const Board& board);

/// The pieces that the first possible swap would line up, by the cells they stand in before it. Empty when
/// there is no move.
Cells findMoreMatches(Board board);

/// A full board with no run and at least one move.
Board deal(Random& random, int kinds);

} // namespace zentavio::foodPang
