/*
 * Finds runs, works out what an item hits and how pieces fall, and deals playable boards, on plain
 * grids of kinds. One search lists the asked cell first, and the rewards rely on that order.
 * Dealing uses the same search twice over: no run may stand yet, but some swap must make one.
 * Nothing is kept between calls.
 */
#include "game/comps/foodPang/Board.h"

#include <algorithm>

namespace zentavio::foodPang {
namespace {

constexpr std::size_t SHORTEST_RUN = 3;

template <class Test>
Cells cellsWhere(Test test) {
    Cells cells;
    std::ranges::copy_if(ALL_CELLS, std::back_inserter(cells), test);
    return cells;
}

void append(Cells& cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
}

// Lists `start` first, then the cells behind and ahead of it until the edge or another kind. Empty
// cells and items never make a run.
Cells runThrough(const Board& board, Cell start, Cell back, Cell forth) {
    const int kind = board[start];
    if (kind == NO_GEM || isItem(kind))
        return {};
    Cells run{start};
    for (const Cell step : {back, forth})
        for (Cell cell = start + step; cell.isOnBoard() && board[cell] == kind; cell = cell + step)
            run.push_back(cell);
    return run.size() >= SHORTEST_RUN ? run : Cells{};
}

Cells neighboursOf(Cell centre) {
    constexpr std::array BOMB_ROWS{-1, 0, 1, -1, 1, -1, 0, 1}, BOMB_COLS{-1, -1, -1, 0, 0, 1, 1, 1};
    Cells cells;
    for (std::size_t i = 0; i < BOMB_ROWS.size(); ++i)
        if (const Cell cell = centre + Cell{BOMB_ROWS[i], BOMB_COLS[i]}; cell.isOnBoard())
            cells.push_back(cell);
    return cells;
}

Cells crossAround(Cell centre) {
    static_assert(BOARD_ROWS == BOARD_COLS);
    Cells cells;
    for (int i = 0; i < BOARD_ROWS; ++i)
        for (const Cell cell : {Cell{centre.row, i}, Cell{i, centre.col}})
            if (cell != centre)
                cells.push_back(cell);
    return cells;
}

// Filling in reading order leaves only the left and upper neighbours to check. These rule out at
// most two kinds, so three are enough for a fit, while fewer could redraw for ever.
Board dealWithoutRuns(Random& random, int kinds) {
    Board board{NO_GEM};
    for (const Cell cell : ALL_CELLS) {
        do
            board[cell] = random.integer(0, kinds - 1);
        while (!groupAt(board, cell).empty());
    }
    return board;
}

} // namespace

Cells groupAt(const Board& board, Cell pivot) {
    Cells group = runThrough(board, pivot, SWIPE_LEFT, SWIPE_RIGHT);
    append(group, runThrough(board, pivot, SWIPE_UP, SWIPE_DOWN));
    return group;
}

Cells firstGroup(const Board& board) {
    for (const Cell cell : ALL_CELLS)
        if (Cells group = groupAt(board, cell); !group.empty())
            return group;
    return {};
}

// A crossing pivot counts twice, so two runs of three give 6, and a size of 5 is one straight run.
// Callers keep empty groups out.
Reward rewardFor(const Cells& group) {
    switch (group.size()) {
    case 3:
        return {};
    case 4:
        // Four is a single run, so its second cell shows the direction.
        return {group[0].row == group[1].row ? ITEM_WAVE_H : ITEM_WAVE_V, 200};
    case 5:
        return {ITEM_BOMB, 900};
    case 6:
        return {ITEM_FIRE, 1400};
    default:
        return {ITEM_HAMMER, 2000};
    }
}

Cells itemsOn(const Board& board) {
    return cellsWhere([&](Cell cell) { return isItem(board[cell]); });
}

Cells areaOf(const Board& board, Cell item, int hammeredKind) {
    Cells area;
    switch (board[item]) {
    case ITEM_WAVE_H:
        return cellsWhere([&](Cell cell) { return cell.row == item.row; });
    case ITEM_WAVE_V:
        return cellsWhere([&](Cell cell) { return cell.col == item.col; });
    case ITEM_BOMB:
        area = neighboursOf(item);
        break;
    case ITEM_FIRE:
        area = crossAround(item);
        break;
    default:
        area = cellsWhere([&](Cell cell) { return board[cell] == hammeredKind; });
    }
    // The waves returned above with the item included; the other areas lack it. Each cell must
    // come once, since removal empties it.
    area.push_back(item);
    return area;
}

// `gaps` counts the empty cells below. With rows 4 and 6 empty, row 5 drops to 6, and then row 3
// to 5.
std::vector<Fall> fallsOn(const Board& board) {
    std::vector<Fall> falls;
    for (int col = BOARD_COLS - 1; col >= 0; --col) {
        int gaps = 0;
        for (int row = BOARD_ROWS - 1; row >= 0; --row) {
            if (board[{row, col}] == NO_GEM)
                ++gaps;
            else if (gaps > 0)
                falls.push_back({{row, col}, {row + gaps, col}});
        }
    }
    return falls;
}

Cells findMoreMatches(Board board) {
    for (const Cell first : ALL_CELLS)
        for (const Cell step : DIRECTIONS) {
            const Cell second = first + step;
            if (!second.isOnBoard())
                continue;
            std::swap(board[first], board[second]);
            Cells lined = groupAt(board, first);
            append(lined, groupAt(board, second));
            std::swap(board[first], board[second]);
            // The runs were read after the swap, so the two cells trade names to give where the
            // pieces stand before it.
            for (Cell& cell : lined)
                cell = cell == first ? second : cell == second ? first : cell;
            if (!lined.empty())
                return lined;
        }
    return {};
}

Board deal(Random& random, int kinds) {
    for (;;)
        if (const Board board = dealWithoutRuns(random, kinds); !findMoreMatches(board).empty())
            return board;
}

} // namespace zentavio::foodPang
