/*
 * Works out how a road tile joins its sides, and which cell or direction lies past a side. It
 * keeps no state. The tables and casts rely on the order of Side and Key, so reordering either
 * enum breaks them.
 */
#include "game/comps/laneLine/Roads.h"

namespace zentavio::laneLine {
namespace {

using enum Side;

constexpr std::array<std::array<Side, 2>, NO_ROAD> ROAD_ENDS{
    {{Bottom, Right}, {Bottom, Left}, {Left, Top}, {Right, Top}, {Bottom, Top}, {Left, Right}}};
// Rows are the entry side, columns the key as the driver sees it: entering from Top the car heads
// down, so LEFT_KEY gives type 3, which ends at Right.
constexpr std::array<std::array<int, 3>, 4> TYPES_BY_DIR{{{3, 4, 2}, {0, 5, 3}, {1, 4, 0}, {2, 5, 1}}};

} // namespace

Cell Cell::beyond(Side side) const {
    const Point step = outward(side);
    return {r + static_cast<int>(step.y), c + static_cast<int>(step.x)};
}

Cell Gate::cell() const {
    if (side == Top || side == Bottom)
        return {side == Top ? 0 : ROWS - 1, index};
    return {index, side == Left ? 0 : COLS - 1};
}

Side Step::to() const {
    // Throws std::bad_optional_access when `type` has no end at `from`, as with NO_ROAD.
    return exitOf(type, from).value();
}

Side opposite(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

int typeFor(Side from, Key key) {
    return TYPES_BY_DIR[static_cast<int>(from)][key];
}

std::optional<Side> exitOf(int type, Side from) {
    if (type == NO_ROAD)
        return {};
    const auto [one, other] = ROAD_ENDS.at(type);
    if (from != one && from != other)
        return {};
    return from == one ? other : one;
}

Point outward(Side side) {
    constexpr std::array<Point, 4> UNITS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    return UNITS[static_cast<int>(side)];
}

float turnTowards(Side side) {
    return static_cast<float>(side) * PI / 2;
}

} // namespace zentavio::laneLine
