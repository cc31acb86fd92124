#pragma once

#include <chrono>
#include <cstdint>

namespace desktop {

/// Tells when steps fall due. They are counted from one origin, so rounding never adds up to a drift.
class StepClock {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr int MAX_CATCH_UP = 5;

    /// The steps to take now. Those beyond `MAX_CATCH_UP` are dropped. A new rate starts with a step at once.
    int takeDueSteps(Time now, int stepsPerSecond);
    Time nextStep() const;

private:
    Time origin;
    int rate = 0;
    std::int64_t taken = 0;
};

} // namespace desktop
