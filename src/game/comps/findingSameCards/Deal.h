#pragma once

#include "engine/core/Random.h"
#include "game/Namespace.h"

#include <array>

namespace zentavio::findingSameCards {

constexpr int NUM_CARD_TYPES = 11;
constexpr int NUM_CARDS = 12;

struct DealtCard {
    int type = 0;
    bool isShown = false; // one of a pair; all other cards bear the decoy
};

struct Deal {
    int pairs = 0;
    std::array<DealtCard, NUM_CARDS> cards;
};

Deal makeDeal(int level, Random& random);

} // namespace zentavio::findingSameCards
