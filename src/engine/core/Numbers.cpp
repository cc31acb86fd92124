#include "engine/core/Numbers.h"

#include <cmath>

namespace engine {

double roundTo(double value, double interval) {
    constexpr double SLACK = 1e-9; // so that a half which binary cannot hold still counts as one
    return std::floor(value / interval + 0.5 + SLACK) * interval;
}

int roundHalfUp(double value) {
    return static_cast<int>(roundTo(value, 1));
}

std::string withCommas(long long value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

} // namespace engine
