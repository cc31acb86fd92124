/*
 * Keeps each pair's path as cells in drawing order and edits it as a finger moves. begin() chooses
 * the path, enter() extends it cell by cell, and lift() ends the drawing. touchedItemColor carries
 * the choice between these calls and is NONE while nothing is drawn. Pairs and paths share their
 * indices.
 */
#include "game/comps/connectingBlocks/Paths.h"

#include <algorithm>

namespace zentavio::connectingBlocks {

int Paths::itemColor(Cell cell) const {
    const auto pair =
        std::ranges::find_if(pairs, [cell](const Pair& ends) { return ends[0] == cell || ends[1] == cell; });
    return pair == pairs.end() ? NONE : static_cast<int>(pair - pairs.begin());
}

int Paths::edgeColor(Cell cell) const {
    const auto path = std::ranges::find_if(
        paths, [cell](const Path& cells) { return std::ranges::count(cells, cell) > 0; });
    return path == paths.end() ? NONE : static_cast<int>(path - paths.begin());
}

void Paths::begin(Cell cell) {
    touchedItemColor = itemColor(cell);
    if (touchedItemColor != NONE) {
        paths[touchedItemColor] = {cell};
        return;
    }
    touchedItemColor = edgeColor(cell);
    if (touchedItemColor != NONE)
        paths[touchedItemColor].erase(std::ranges::find(paths[touchedItemColor], cell) + 1,
                                      paths[touchedItemColor].end());
}

Paths::Move Paths::enter(Cell cell) {
    if (touchedItemColor == NONE || cell == paths[touchedItemColor].back())
        return {};
    // One step along a row or column is allowed: (2, 2) to (2, 3) is 1, but (2, 2) to (3, 3) is 2
    // and ends the drawing.
    if (cell.distanceTo(paths[touchedItemColor].back()) != 1) {
        lift();
        return {};
    }
    const int crossed = edgeColor(cell);
    // The crossed path loses this cell and all after it. It may be the drawn path itself: A B C D
    // E entering B is cut to A, and B is appended again below.
    if (crossed != NONE)
        paths[crossed].erase(std::ranges::find(paths[crossed], cell), paths[crossed].end());

    const int figure = itemColor(cell);
    // Going back to the path's own first figure is no join. That cell is on the path already, so
    // crossed equals touchedItemColor.
    const Move move{.isWrong = crossed != NONE,
                    .joins = figure == touchedItemColor && crossed != touchedItemColor,
                    .isBlocked = figure != NONE && figure != touchedItemColor};
    if (!move.isBlocked)
        paths[touchedItemColor].push_back(cell);
    if (move.isBlocked || move.joins)
        lift();
    return move;
}

void Paths::lift() {
    touchedItemColor = NONE;
    for (Path& path : paths)
        if (path.size() == 1) // a figure alone is no path
            path.clear();
}

std::string Paths::pieceAt(Cell cell) const {
    const int pair = edgeColor(cell);
    if (pair == NONE)
        return "n";
    const Path& path = paths[pair];
    const auto place = std::ranges::find(path, cell);
    const auto leadsTo = [&](Cell next) {
        return (place != path.begin() && place[-1] == next) || (place + 1 != path.end() && place[1] == next);
    };
    std::string sides;
    // The fixed order makes the name independent of the drawing direction: neighbours to the left
    // and above always give "lt".
    for (const auto& [side, next] : {std::pair{'l', Cell{cell.row, cell.col - 1}},
                                     {'r', Cell{cell.row, cell.col + 1}},
                                     {'t', Cell{cell.row - 1, cell.col}},
                                     {'b', Cell{cell.row + 1, cell.col}}})
        if (leadsTo(next))
            sides += side;
    if (sides == "lr")
        return "h";
    if (sides == "tb")
        return "v";
    return sides.empty() ? "n" : sides;
}

bool Paths::isComplete() const {
    // Another pair's figure never gets onto a path, so a figure at the end of two or more cells is
    // the partner.
    return std::ranges::all_of(
        paths, [this](const Path& path) { return path.size() > 1 && itemColor(path.back()) != NONE; });
}

} // namespace zentavio::connectingBlocks
