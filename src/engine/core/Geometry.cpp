/*
 * Works out lengths, boxes and combined or inverted transforms. Boxes are built through `around`,
 * which sorts the corners, so they may be given in any order.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::around(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::intersection(const Rect& other) const {
    // Without this check `around` would sort the crossed corners of two separate boxes and return
    // the gap between them.
    if (!intersects(other))
        return {};
    return around({std::max(x, other.x), std::max(y, other.y)},
                  {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
}

// An empty box still counts with its position: uniting with a default one pulls in the origin.
Rect Rect::united(const Rect& other) const {
    return around({std::min(x, other.x), std::min(y, other.y)},
                  {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Matrix::boundsOf(const Rect& rect) const {
    // All four corners count, since under a rotation any of them can be the outermost.
    return Rect::around(apply(rect.origin()), apply({rect.right(), rect.bottom()}))
        .united(Rect::around(apply({rect.right(), rect.y}), apply({rect.x, rect.bottom()})));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner shift goes through the whole outer transform: a shift of 5 inside a scale of 2
    // becomes 10.
    const Point origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    constexpr float FAR_AWAY = 1e6;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-9F)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
