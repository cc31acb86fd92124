/*
 * Makes the "banana" table: levels of walks with two, three and four arrows, picked at random from
 * those that fit the board. walksOf lists the candidates, using reachOf to measure them, and
 * makeLevel adds to each the range of columns and rows it can start from.
 */
#include "engine/core/Geometry.h"
#include "game/gameDatas/FindingBananaLevelData.h"
#include "puzzles/Tables.h"

#include <algorithm>

namespace puzzles {
namespace {

using namespace zentavio::findingBanana;

/// The box around a walk that starts at the origin.
engine::Rect reachOf(const std::string& walk) {
    engine::Rect reach;
    engine::Point place;
    for (const char direction : walk) {
        const auto [cols, rows] = stepOf(direction);
        place = place + engine::Point{static_cast<float>(cols), static_cast<float>(rows)};
        reach = reach.united(engine::Rect::around(place, place));
    }
    return reach;
}

// Extending only the walks that fit loses none, since a further step never makes the reach
// smaller. The reach counts steps, not cells: "rr" is 2 wide but covers three columns, hence the
// strict comparison with BOARD_CELLS.
std::vector<std::string> walksOf(int length) {
    if (length == 0)
        return {""};
    std::vector<std::string> walks;
    for (const std::string& shorter : walksOf(length - 1))
        for (const char direction : {'u', 'd', 'l', 'r'})
            if (const engine::Rect reach = reachOf(shorter + direction);
                std::max(reach.width, reach.height) < BOARD_CELLS)
                walks.push_back(shorter + direction);
    return walks;
}

std::vector<Json> makeLevel(int arrows, std::size_t count, Random& random) {
    std::vector<std::string> walks = walksOf(arrows);
    std::vector<Json> rows;
    while (rows.size() < count) {
        const std::string walk = random.take(walks);
        std::vector<std::string> directions;
        for (const char direction : walk)
            directions.emplace_back(1, direction);
        const engine::Rect reach = reachOf(walk);
        // Gives the first and last start that keep the walk on the board. A reach from -1 to 2
        // allows 1 to BOARD_CELLS - 3.
        const auto starts = [](float low, float high) {
            return list(static_cast<int>(-low), BOARD_CELLS - 1 - static_cast<int>(high));
        };
        rows.push_back(list(directions, starts(reach.x, reach.right()), starts(reach.y, reach.bottom())));
    }
    return rows;
}

// Items in braces are evaluated from left to right, so the levels draw from `random` in a fixed
// order.
const bool REGISTERED = registerTable("banana", [](Random& random) {
    return levelsFile({makeLevel(2, 16, random), makeLevel(3, 34, random), makeLevel(4, 36, random)});
});

} // namespace
} // namespace puzzles
