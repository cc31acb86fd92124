#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

#include <functional>

// The two clocks beside that of the tweens. Each call lasts until its owner is gone or the returned
// lifetime is ended. Pausing or killing the tweens touches neither clock.
namespace engine {

/// The animation clock: once a step, standing still only in the background.
Lifetime everyFrame(const Owner& owner, std::function<void()> listener);
/// The animation clock: again and again, first when `period` has passed.
Lifetime everyPeriod(const Owner& owner, Seconds period, std::function<void()> listener);

/// The wall clock, which also runs in the background: `count` times, `period` apart.
Lifetime startTimer(const Owner& owner, std::chrono::milliseconds period, int count,
                    std::function<void()> listener);

/// Today's date and time, on the calendar clock, which the player can set: for what is dated.
Date now();
/// Milliseconds on a clock that nobody sets, counting the time in the background: for how long something
/// lasts.
std::int64_t uptime();

} // namespace engine
