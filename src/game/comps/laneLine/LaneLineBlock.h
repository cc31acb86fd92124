#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/tween/Tween.h"
#include "game/comps/laneLine/Roads.h"

namespace zentavio::laneLine {

/// The cover of a tile whose road is asked for. Its origin is its centre.
class LaneLineQmark : public Container {
public:
    LaneLineQmark();

    void start();
    void stop();

private:
    Node* mark;
    Animation blink;
};

/// One road tile.
class LaneLineBlock : public Container {
public:
    static constexpr float CELL_WH = 170;

    LaneLineBlock();

    /// Shows this type of road, uncovered.
    void showRoad(int type);
    /// The question mark points the way that the car travels.
    void cover(Side from);
    bool hasQmark() const { return qmark->visible; }
    void playQmark() { qmark->start(); }

    // In the board's coordinates.
    Point sidePoint(Side side) const;
    /// What the car passes through on its way along the road.
    Point bezierValue(const Step& step) const;

private:
    Image& road = add<Image>();
    LaneLineQmark* qmark;
};

} // namespace zentavio::laneLine
