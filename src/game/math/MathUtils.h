#pragma once

#include "engine/core/Geometry.h"
#include "game/Namespace.h"

#include <cmath>

namespace zentavio::MathUtils {

/// The direction from the first point to the second; y grows downwards.
inline float getAngle(float x1, float y1, float x2, float y2, bool isRadian = false) {
    const float radians = std::atan2(y2 - y1, x2 - x1);
    return isRadian ? radians : radians * 180 / PI;
}

/// The point as far from `datum` as `other` is, in the direction `radians`.
inline Point getPointWithAngle(Point datum, Point other, float radians) {
    return datum + Point{std::cos(radians), std::sin(radians)} * (other - datum).length();
}

} // namespace zentavio::MathUtils
