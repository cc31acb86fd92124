/*
 * Carries boards between text, the running game and the stage, so that a test can lay out a
 * position, swipe in it and read back what is drawn. boardOf and kindShownBy both number the items
 * upward from ITEM_BOMB, one by letter and the other by picture name, so their two lists have to
 * keep the same order. Cells that nothing fills stay NO_GEM.
 */
#include "support/DessertBoard.h"

namespace support {

using namespace foodPang;

namespace {

int kindShownBy(Gem& gem) {
    constexpr std::array ITEMS{"bomb_", "fireBall_", "waveH_", "waveV_", "hammer_"};
    for (const std::string& picture : picturesIn(&gem)) {
        // The kind is the last character of the name, so "block_3" gives 3, and only one digit is
        // read.
        if (picture.starts_with("block_"))
            return picture.back() - '0';
        for (int i = 0; i < std::ssize(ITEMS); ++i)
            if (picture.starts_with(ITEMS[i]))
                return ITEM_BOMB + i;
    }
    return NO_GEM;
}

} // namespace

Board boardOf(const std::vector<std::string>& rows) {
    Board board{NO_GEM};
    for (const Cell cell : ALL_CELLS) {
        // Rows may be missing at the bottom, but a row that is given must reach the board's full
        // width, or at() throws.
        const char letter = cell.row < std::ssize(rows) ? rows[cell.row].at(cell.col) : '.';
        // Row 1, column 0 gets 2 + 2 + 0 = 4; touching cells in a row or column always differ.
        if (letter == '.')
            board[cell] = 2 + cell.row % 2 * 2 + cell.col % 2;
        else if (const auto item = std::string_view{"BFHVM"}.find(letter); item != std::string_view::npos)
            board[cell] = ITEM_BOMB + static_cast<int>(item);
        else if (letter != ' ')
            board[cell] = letter - '0';
    }
    return board;
}

Board boardInSight() {
    Board board{NO_GEM};
    for (Gem* gem : findAll<Gem>())
        for (const Cell cell : ALL_CELLS)
            if (gem->position() == cell.position())
                board[cell] = kindShownBy(*gem);
    return board;
}

FoodPang& dessertGame() {
    return *find<FoodPang>();
}

void layOut(Player& player, const std::vector<std::string>& rows) {
    dessertGame().engine.setBoard(boardOf(rows));
    player.wait(0.25s);
}

Point centerOf(Cell cell) {
    return FoodPang::cornerOf(cell) + Point{GEM_WH / 2, GEM_WH / 2};
}

void swipeCell(Player& player, Cell cell, Cell direction) {
    player.press(centerOf(cell)).moveTo(centerOf(cell + direction)).release();
}

} // namespace support
