#pragma once

#include "engine/core/Random.h"
#include "game/Namespace.h"

namespace zentavio::catchingMoles {

constexpr int NUM_HOLES = 16;

struct Appearance {
    int hole = 0;
    bool hasBomb = false;
};

/// The moles of one question.
struct Show {
    std::vector<Appearance> order;
    int tracks = 1; // how many pop up at a time
};

Show makeShow(int level, Random& random);

} // namespace zentavio::catchingMoles
