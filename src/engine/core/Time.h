#pragma once

#include "platform/Application.h"
#include "platform/System.h"

#include <chrono>

namespace engine {

using namespace std::chrono_literals;
using platform::Date;
using platform::STEPS_PER_SECOND;
using Seconds = std::chrono::duration<double>;

constexpr int toSteps(Seconds time) {
    return static_cast<int>(time.count() * STEPS_PER_SECOND + 0.999); // up, but not for a rounding error
}

/// The whole `Unit`s from one time to another on the same clock in milliseconds, rounded down:
/// `elapsed<std::chrono::hours>(then, now())`.
template <class Unit>
std::int64_t elapsed(std::int64_t from, std::int64_t to) {
    return std::chrono::floor<Unit>(std::chrono::milliseconds{to - from}).count();
}

} // namespace engine
