/*
 * Draws the lanes of the "lane" table as walks over a small board. A depth-first search from a
 * gate lists the routes with no cell visited twice, and filters then keep those with the wanted
 * length, number of bends and way out. The table grows one route at a time, so what is already in
 * it decides which candidates still fit. A draw that gets stuck is thrown away whole and begun
 * again, and the finished routes are turned into Json lines at registration.
 */
#include "game/comps/laneLine/Roads.h"
#include "puzzles/Tables.h"

#include <algorithm>

namespace puzzles {
namespace {

using namespace zentavio::laneLine;
using Route = std::vector<Step>;

// Pairs of route length and number of routes. They add up to 139 lanes, so with DOUBLES at 5 the
// places 134 to 138 repeat an earlier lane.
constexpr std::array<std::pair<int, int>, 5> COUNT_BY_LENGTH{{{5, 10}, {6, 38}, {7, 65}, {8, 25}, {9, 1}}};
constexpr int DOUBLES = 5;

// Backtracking search: `route` holds the way so far and is the same length again when the call
// returns. Leaving the board completes a route, while coming back to a cell already used abandons
// it.
void extend(Route& route, Cell cell, Side from, std::vector<Route>& all) {
    if (!cell.isOnBoard())
        return all.push_back(route);
    if (std::ranges::count(route, cell, &Step::cell) > 0)
        return;
    for (const Key key : {LEFT_KEY, FORWARD_KEY, RIGHT_KEY}) {
        // A copy, not a reference, because the deeper calls append to `route` and may move its
        // storage.
        const Step step = route.emplace_back(Step{cell, from, typeFor(from, key)});
        extend(route, cell.beyond(step.to()), opposite(step.to()), all);
        route.pop_back();
    }
}

auto bendsOf(const Route& route) {
    return std::ranges::count_if(route, [](const Step& step) { return step.to() != opposite(step.from); });
}

/// Of this length from this gate, with 2 to 7 bends, and back out through the same side or not.
std::vector<Route> routesFrom(Gate gate, int length, bool returns) {
    std::vector<Route> all;
    Route route;
    extend(route, gate.cell(), gate.side, all);
    std::erase_if(all, [&](const Route& each) {
        return std::ssize(each) != length || bendsOf(each) < 2 || bendsOf(each) > 7 ||
               (each.back().to() == gate.side) != returns;
    });
    return all;
}

/// Empty when the lengths have fallen on gates that cannot serve them.
std::vector<Route> drawTable(Random& random) {
    std::vector<int> lengths;
    for (const auto& [length, count] : COUNT_BY_LENGTH)
        lengths.insert(lengths.end(), count, length);
    random.shuffle(lengths);

    std::vector<Route> table;
    for (const int length : lengths) {
        const int place = static_cast<int>(table.size());
        const bool isDouble = place >= std::ssize(lengths) - DOUBLES;
        // Consecutive places go round the four sides and move to the next gate number after four
        // lanes: place 5 gives side 2 and gate 1. Only the very first lane leaves through the side
        // it came in by.
        std::vector<Route> fitting =
            routesFrom({static_cast<Side>(3 - place % 4), place / 4 % 3}, length, place == 0);
        // An ordinary lane must be new to the table. A double must be there exactly once, so no
        // lane occurs three times.
        std::erase_if(fitting, [&](const Route& route) {
            return std::ranges::count(table, route) != (isDouble ? 1 : 0);
        });
        if (fitting.empty())
            return {};
        random.shuffle(fitting);
        const auto winding = std::ranges::find_if(
            fitting, [](const Route& route) { return bendsOf(route) == 5 || bendsOf(route) == 6; });
        table.push_back(winding == fitting.end() || random.unit() < 0.1 ? fitting.front() : *winding);
    }
    return table;
}

std::string letterOf(Side side) {
    return {SIDE_LETTERS[static_cast<int>(side)]};
}

std::string gateCode(Cell cell, Side side) {
    return letterOf(side) + std::to_string(side == Side::Top || side == Side::Bottom ? cell.c : cell.r);
}

Json toJson(const Route& route) {
    std::vector entries(ROWS, std::vector<std::string>(COLS, "n"));
    std::vector types(ROWS, std::vector(COLS, NO_ROAD));
    for (const Step& step : route) {
        entries[step.cell.r][step.cell.c] = letterOf(step.from);
        types[step.cell.r][step.cell.c] = step.type;
    }
    // The way out comes before the way in.
    return list(list(gateCode(route.back().cell, route.back().to()),
                     gateCode(route.front().cell, route.front().from)),
                entries, types[0], types[1], types[2]);
}

const bool REGISTERED = registerTable("lane", [](Random& random) {
    std::vector<Route> table;
    while (table.empty())
        table = drawTable(random);
    std::vector<Json> lines;
    std::ranges::transform(table, std::back_inserter(lines), toJson);
    return listFile(lines);
});

} // namespace
} // namespace puzzles
