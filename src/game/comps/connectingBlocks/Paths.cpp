#include "game/comps/connectingBlocks/Paths.h"

#include <algorithm>

namespace zentavio::connectingBlocks {

int Paths::figureAt(Cell cell) const {
    const auto pair =
        std::ranges::find_if(pairs, [cell](const Pair& ends) { return ends[0] == cell || ends[1] == cell; });
    return pair == pairs.end() ? NONE : static_cast<int>(pair - pairs.begin());
}

int Paths::pathAt(Cell cell) const {
    const auto path = std::ranges::find_if(
        paths, [cell](const Path& cells) { return std::ranges::count(cells, cell) > 0; });
    return path == paths.end() ? NONE : static_cast<int>(path - paths.begin());
}

void Paths::begin(Cell cell) {
    drawing = figureAt(cell);
    if (drawing != NONE) {
        paths[drawing] = {cell};
        return;
    }
    drawing = pathAt(cell);
    if (drawing != NONE)
        paths[drawing].erase(std::ranges::find(paths[drawing], cell) + 1, paths[drawing].end());
}

Paths::Move Paths::enter(Cell cell) {
    if (drawing == NONE || cell == paths[drawing].back())
        return {};
    if (cell.distanceTo(paths[drawing].back()) != 1) {
        lift();
        return {};
    }
    const int crossed = pathAt(cell);
    if (crossed != NONE)
        paths[crossed].erase(std::ranges::find(paths[crossed], cell), paths[crossed].end());

    const int figure = figureAt(cell);
    const Move move{.isWrong = crossed != NONE,
                    .joins = figure == drawing && crossed != drawing,
                    .isBlocked = figure != NONE && figure != drawing};
    if (!move.isBlocked)
        paths[drawing].push_back(cell);
    if (move.isBlocked || move.joins)
        lift();
    return move;
}

void Paths::lift() {
    drawing = NONE;
    for (Path& path : paths)
        if (path.size() == 1) // a figure alone is no path
            path.clear();
}

std::string Paths::pieceAt(Cell cell) const {
    const int pair = pathAt(cell);
    if (pair == NONE)
        return "n";
    const Path& path = paths[pair];
    const auto place = std::ranges::find(path, cell);
    const auto leadsTo = [&](Cell next) {
        return (place != path.begin() && place[-1] == next) || (place + 1 != path.end() && place[1] == next);
    };
    std::string sides;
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
    return std::ranges::all_of(
        paths, [this](const Path& path) { return path.size() > 1 && figureAt(path.back()) != NONE; });
}

} // namespace zentavio::connectingBlocks
