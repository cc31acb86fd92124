/*
 * Draws numbers from a 64-bit state that moves on by a fixed step with each draw. Ranges, picks
 * and shuffles all build on `unit`.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numeric>

namespace engine {

double Random::unit() {
    // SplitMix64: small, and sound for every seed.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // 32 bits fit a double exactly, so the result cannot round up to 1.
    return static_cast<double>(bits >> 32) * 0x1p-32;
}

double Random::stepped(double low, double high, double interval) {
    if (low > high)
        std::swap(low, high);
    return std::floor((low + unit() * (high + interval - low)) / interval) * interval;
}

// `count` must not exceed `limit`, or the resize would pad with zeros.
std::vector<int> Random::distinct(int count, int limit) {
    std::vector<int> numbers(limit);
    std::iota(numbers.begin(), numbers.end(), 0);
    shuffle(numbers);
    numbers.resize(count);
    return numbers;
}

} // namespace engine
