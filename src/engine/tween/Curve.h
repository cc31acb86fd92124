#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

/// A smooth curve through every one of its points, travelled at an even pace.
class Curve {
public:
    /// There must be at least one point.
    explicit Curve(const std::vector<Point>& points);

    /// `part` is the share of the length, 0 to 1.
    Point pointAt(float part) const;
    /// The heading in radians.
    float angleAt(float part) const;

private:
    std::vector<Point> samples;
    std::vector<float> distances; // of each sample from the start
};

} // namespace engine
