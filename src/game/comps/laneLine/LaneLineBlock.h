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

    /// For a new puzzle: this type of road, uncovered. A cover will point the way that the car travels.
    void updateBlock(int type, Side from = Side::Bottom);
    /// Answers it: uncovers the road that the key makes, and returns that road's type.
    int showRoad(Side from, Key pressedKey);
    void showHideQmark(bool isVisible = true);
    bool hasQmark() const { return qmark->visible; }
    void playQmark() { qmark->start(); }
    void stopQmark() { qmark->stop(); }

    // In the board's coordinates.
    Point sidePoint(Side side) const;
    Point startEdge(const Step& step) const { return sidePoint(step.from); }
    Point endEdge(const Step& step) const { return sidePoint(step.to()); }
    /// What the car passes through on its way along the road.
    Point bezierValue(const Step& step) const;

private:
    Image& road = add<Image>();
    LaneLineQmark* qmark;
};

} // namespace zentavio::laneLine
