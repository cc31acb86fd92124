/*
 * Finds the part of the record that belongs to a field, a game or a booster by its name. The field
 * lookups go through `fieldIndex`, so their arrays must keep the order of `FIELD_IDS`; an unknown
 * field gives 5, for which `at` throws.
 */
#include "game/gameDatas/UserData.h"

#include "game/models/BoosterVO.h"

#include <algorithm>

namespace zentavio {

std::size_t fieldIndex(std::string_view field) {
    return std::ranges::find(FIELD_IDS, field) - FIELD_IDS.begin();
}

std::vector<MiniGameVO>& UserData::gamesOf(std::string_view field) {
    return *std::array{&calculationArr, &logicArr, &analysisArr, &preceptionArr, &memoryArr}.at(
        fieldIndex(field));
}

// The pointer leads into the field's vector and may dangle once a game is inserted or erased
// there.
MiniGameVO* UserData::recordOf(std::string_view field, std::string_view gameId) {
    MiniGameVO* found = nullptr;
    for (MiniGameVO& record : gamesOf(field))
        if (record.id == gameId)
            found = &record;
    return found;
}

std::optional<UnitTestVO>& UserData::testResultOf(std::string_view field) {
    const std::array results{&calculationScore, &logicScore, &analysisScore, &preceptionScore, &memoryScore};
    return *results.at(fieldIndex(field));
}

int& UserData::stockOf(std::string_view booster) {
    if (booster == BOOSTER_TIME)
        return boosterTime;
    // Any name other than the time and combo boosters ends at the score stock.
    return booster == BOOSTER_COMBO ? boosterCombo : boosterScore;
}

} // namespace zentavio
