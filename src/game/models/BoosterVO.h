#pragma once

#include <string>

namespace zentavio {

constexpr auto BOOSTER_TIME = "boosterTime";
constexpr auto BOOSTER_COMBO = "boosterCombo";
constexpr auto BOOSTER_SCORE = "boosterScore";

/// A booster armed for the coming game, or a pack that was bought.
struct BoosterVO {
    std::string name; // one of the three above
    int qty = 1;
    int price = 150;
    bool isActive = false;
    double boostRatio = 1;
};

} // namespace zentavio
