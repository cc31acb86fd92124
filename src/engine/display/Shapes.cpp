/*
 * Draws filled shapes whose colour comes from the node's tint. A quad goes to the draw list as a
 * rectangle, the others as an outline fanned out from the origin. A rounded rectangle is worked
 * out once, in its constructor, as a plain list of corners.
 */
#include "engine/display/Shapes.h"

#include "engine/display/DrawList.h"

#include <cmath>

namespace engine {

Quad::Quad(Size size, Color color, float opacity) : size(size) {
    tint = color;
    alpha = opacity;
}

void Quad::paint(DrawList& list, const DrawState& state) const {
    list.addRect(state, localBounds());
}

Polygon::Polygon(std::vector<Point> corners, Color color) : corners(std::move(corners)) {
    tint = color;
}

Rect Polygon::localBounds() const {
    Rect all;
    for (const Point corner : corners)
        all = all.united(Rect::around({}, corner));
    return all;
}

void Polygon::paint(DrawList& list, const DrawState& state) const {
    list.addFan(state, corners);
}

RoundedRect::RoundedRect(Size size, float radius, Color color) : Polygon({}, color) {
    // Larger arcs get more pieces: a radius of 16 gives 2 + 6 = 8, hence 9 points a corner and 36
    // in all.
    const int segments = 2 + static_cast<int>(std::sqrt(radius) * 1.5F); // for each corner
    // Distance from the middle to the centre of each corner's arc: 40 and 20 for a size of 100 by
    // 60 and a radius of 10.
    const Point inset = size.center() - Point{radius, radius};
    float start = 0;
    // This order matches the quarter turns of `start`, so the points run round the outline without
    // crossing. The straight sides arise between one arc's last point and the next one's first.
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + PI / 2 * static_cast<float>(i) / static_cast<float>(segments);
            corners.push_back(
                {side.x * inset.x + radius * std::cos(angle), side.y * inset.y + radius * std::sin(angle)});
        }
        start += PI / 2;
    }
}

} // namespace engine
