/*
 * Samples a chain of cubic Béziers through the points and records how far along the curve each
 * sample lies. Lookups then search by distance rather than by the Bézier parameter, which is what
 * makes the pace even.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int SAMPLES_PER_SPAN = 16;

// The lower bound avoids a division by zero: coinciding points give a zero direction.
Point directionOf(Point offset) {
    return offset * (1 / std::max(offset.length(), 1e-6F));
}

Point bezier(Point a, Point b, Point c, Point d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

} // namespace

Curve::Curve(const std::vector<Point>& points) : samples{points.front()}, distances{0} {
    const std::size_t last = points.size() - 1;
    // The direction half-way between arriving and leaving, shared by both spans at a point so that
    // they join smoothly. At either end the missing side is zero and the other decides alone.
    const auto heading = [&](std::size_t i) {
        const Point in = directionOf(points[i] - points[i > 0 ? i - 1 : 0]);
        return directionOf(in + directionOf(points[std::min(i + 1, last)] - points[i]));
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Point from = points[i];
        const Point to = points[i + 1];
        const float handle = (to - from).length() / 3; // by the span's own length, so a short one cannot loop
        for (int k = 1; k <= SAMPLES_PER_SPAN; ++k) {
            const Point next = bezier(from, from + heading(i) * handle, to - heading(i + 1) * handle, to,
                                      static_cast<float>(k) / SAMPLES_PER_SPAN);
            distances.push_back(distances.back() + (next - samples.back()).length());
            samples.push_back(next);
        }
    }
}

Point Curve::pointAt(float part) const {
    const float distance = std::max(part, 0.0F) * distances.back();
    // Finds the first sample strictly beyond the distance, so the division below is never by zero,
    // even with repeated points. For distances 0, 10, 30 and part 0.5, 15 lies in the second
    // stretch, 5 / 20 = 0.25 of the way. At the full length, or with a single point, there is
    // none.
    const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == std::ssize(distances))
        return samples.back();
    const float within = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return samples[next - 1] + (samples[next] - samples[next - 1]) * within;
}

// Takes the line between two points close by on either side. At the ends pointAt() clamps one of
// them, so the heading is one-sided there.
float Curve::angleAt(float part) const {
    constexpr float NEARBY = 0.005F;
    const Point ahead = pointAt(part + NEARBY) - pointAt(part - NEARBY);
    return std::atan2(ahead.y, ahead.x);
}

} // namespace engine
