/*
 * Connects an owner's listeners to the runtime's two clocks, and reads the device's time. Periods
 * on the animation clock are counted in steps, those on the wall clock in milliseconds of uptime.
 */
#include "engine/core/Clocks.h"

#include "engine/Runtime.h"

namespace engine {

Lifetime everyFrame(const Owner& owner, std::function<void()> listener) {
    return runtime().animationClock.connect(owner, std::move(listener));
}

Lifetime everyPeriod(const Owner& owner, Seconds period, std::function<void()> listener) {
    return everyFrame(owner, [steps = 0, length = toSteps(period), listener = std::move(listener)]() mutable {
        if (++steps < length)
            return;
        steps = 0;
        listener();
    });
}

Lifetime startTimer(const Owner& owner, std::chrono::milliseconds period, int count,
                    std::function<void()> listener) {
    // The callback needs the lifetime of its own connection, which exists only once `connect`
    // returns, so both share this holder.
    const auto timer = std::make_shared<Lifetime>();
    auto poll = [=, listener = std::move(listener),
                 due = device().system.uptime() + period.count()](std::int64_t uptime) mutable {
        if (uptime < due)
            return;
        // With a period of 100, due at 1000 and called at 1250, the next is due at 1300. The
        // period must not be zero, as it divides.
        due += ((uptime - due) / period.count() + 1) * period.count(); // late ticks do not pile up
        if (--count <= 0)
            timer->end();
        listener();
    };
    return *timer = runtime().wallClock.connect(owner, poll);
}

Date now() {
    return device().system.now();
}

std::int64_t uptime() {
    return device().system.uptime();
}

} // namespace engine
