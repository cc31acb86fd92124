/*
 * Counts the steps that have fallen due since an origin, and tells when the next one will.
 */
#include "desktop/StepClock.h"

#include <algorithm>

namespace desktop {

using namespace std::chrono_literals;

int StepClock::takeDueSteps(Time now, int stepsPerSecond) {
    if (stepsPerSecond != rate) {
        origin = now;
        rate = stepsPerSecond;
        taken = 0;
    }
    // At 60 a second the first call gives 1. A call 100 ms later finds 6 + 1 - 1 = 6 due, counts
    // all 6 as taken and returns 5.
    const std::int64_t due = (now - origin) * rate / 1s + 1 - taken;
    taken += due;
    return static_cast<int>(std::min<std::int64_t>(due, MAX_CATCH_UP));
}

StepClock::Time StepClock::nextStep() const {
    return rate == 0 ? origin : origin + (taken * 1s + (rate - 1) * 1ns) / rate; // rounded up
}

} // namespace desktop
