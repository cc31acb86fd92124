#include "engine/tween/Easing.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {
namespace {

/// `out` turned about for the first half, and as it is for the second.
float inOut(Easing out, float t) {
    return t < 0.5F ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

float spring(float t, float period) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * PI * t / period);
}

} // namespace

float linear(float t) {
    return t;
}

float quadOut(float t) {
    return t * (2 - t);
}

float expoOut(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float expoInOut(float t) {
    return inOut(expoOut, t);
}

float backIn(float t) {
    constexpr float OVERSHOOT = 1.70158F; // a tenth of the way
    return t * t * (t + OVERSHOOT * (t - 1));
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float elasticOut(float t) {
    return spring(t, 0.3F);
}

float elasticInOut(float t) {
    return inOut([](float half) { return spring(half, 0.45F); }, t);
}

float bounceOut(float t) {
    // A fall and three hops, each half as long as the one before, on a time scale where the fall takes 1.
    const float time = t * 2.75F;
    const auto hop = [time](float middle, float halfLength) {
        return 1 + (time - middle) * (time - middle) - halfLength * halfLength;
    };
    if (time < 1)
        return time * time;
    if (time < 2)
        return hop(1.5F, 0.5F);
    return time < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

float bounceInOut(float t) {
    return inOut(bounceOut, t);
}

} // namespace engine
