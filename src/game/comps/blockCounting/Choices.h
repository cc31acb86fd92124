#pragma once

#include "engine/core/Random.h"
#include "game/Namespace.h"

#include <array>

namespace zentavio::blockCounting {

/// Four consecutive numbers. The answer is on each inner key twice as often as on each outer one.
inline std::array<int, 4> makeChoices(int answer, Random& random) {
    int lowest = answer - random.integer(0, 2);
    lowest -= random.integer(0, 1);
    return {lowest, lowest + 1, lowest + 2, lowest + 3};
}

} // namespace zentavio::blockCounting
