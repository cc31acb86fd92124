#pragma once

#include "engine/display/Node.h"

#include <vector>

namespace engine {

/// A filled rectangle. Its colour is its `tint`, as for the other shapes.
class Quad : public Node {
public:
    Quad(Size size, Color color, float opacity = 1);

    Rect localBounds() const override { return Rect::of(size); }

    Size size;

protected:
    void paint(DrawList& list, const DrawState& state) const override;
};

/// A filled polygon around the origin, from where all of its outline must be in sight.
class Polygon : public Node {
public:
    Polygon(std::vector<Point> corners, Color color);

    Rect localBounds() const override;

    std::vector<Point> corners;

protected:
    void paint(DrawList& list, const DrawState& state) const override;
};

/// Centred on the origin.
class RoundedRect : public Polygon {
public:
    RoundedRect(Size size, float radius, Color color);
};

/// Centred on the origin.
class Circle : public RoundedRect {
public:
    Circle(float radius, Color color) : RoundedRect({2 * radius, 2 * radius}, radius, color) {}
};

} // namespace engine
