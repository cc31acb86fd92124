#pragma once

#include "engine/core/Geometry.h"
#include "game/Namespace.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zentavio::laneLine {

/// Clockwise from the top. The letters are those of the puzzle table.
enum class Side { Top, Right, Bottom, Left };
constexpr std::string_view SIDE_LETTERS = "trbl";

constexpr int ROWS = 3, COLS = 3;
constexpr int NO_ROAD = 6; // the tile types below it are the four bends and the two straights

enum Key { LEFT_KEY, FORWARD_KEY, RIGHT_KEY };

struct Cell {
    int r, c;

    bool operator==(const Cell&) const = default;
    bool isOnBoard() const { return r >= 0 && r < ROWS && c >= 0 && c < COLS; }
    Cell beyond(Side side) const;
};

/// A place on the board's edge.
struct Gate {
    Side side;
    int index; // the column or the row

    bool operator==(const Gate&) const = default;
    Cell cell() const;
};

/// One tile of a route.
struct Step {
    Cell cell;
    Side from;
    int type;

    bool operator==(const Step&) const = default;
    Side to() const;
};

Side opposite(Side side);
/// The tile that a key makes for a car that enters from this side.
int typeFor(Side from, Key key);
/// Where a road that is entered from `from` ends; nothing when it has no end there.
std::optional<Side> exitOf(int type, Side from);
/// One unit out of a tile through this side.
Point outward(Side side);
/// The clockwise turn that makes something which points up point out through this side.
float turnTowards(Side side);

} // namespace zentavio::laneLine
