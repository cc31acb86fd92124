/*
 * Picks and clears the game's shared settings.
 */
#include "game/Config.h"

namespace zentavio {

const std::string& Config::leaderboardOf(std::string_view field) {
    // The order must match the numbers that `fieldIndex` gives; `at` throws for an index beyond
    // the five.
    return *std::array{&LB_calculation, &LB_logic, &LB_analysis, &LB_preception, &LB_memory}.at(
        fieldIndex(field));
}

void Config::changeDefaultFontFamily(std::string_view language) {
    defaultFontFamily = language == "ko" ? "Basic" : "Verdana";
}

void Config::reset() {
    so.reset();
    sltField.clear();
    sltGame.clear();
    sltMiniGameVO.reset();
    sltGameSelectVO.reset();
}

} // namespace zentavio
