/*
 * Brings a new or loaded record into line with the catalogue, and answers questions about the live
 * one. New and repaired records both pass through `unlockFirstGame`, so each field in the
 * catalogue for their language has at least its first game. `repair` works in memory only, while
 * `setFistTimeGameData` also flushes.
 */
#include "game/gameDatas/UserDataParser.h"

#include "engine/core/Clocks.h"
#include "game/Config.h"
#include "game/Zentavio.h"

#include <algorithm>

namespace zentavio::UserDataParser {
namespace {

// The field must list at least one game, as `front` needs one. A game already on record is left
// alone, which keeps its score and avoids a duplicate.
void unlockFirstGame(const Catalogue::Field& field, UserData& record) {
    const Catalogue::Game& first = field.games.front();
    std::vector<MiniGameVO>& games = record.gamesOf(field.id);
    if (!record.recordOf(field.id, first.id))
        games.insert(games.begin(), {.isLocked = false, .id = first.id, .name = first.name});
}

void repairField(const Catalogue::Field& field, UserData& record) {
    std::vector<MiniGameVO>& games = record.gamesOf(field.id);
    // Games that the catalogue does not list go first; `unlockFirstGame` then refills a field that
    // this has emptied.
    std::erase_if(games, [&](const MiniGameVO& game) { return !field.game(game.id); });
    for (MiniGameVO& game : games) {
        game.isLocked = false;
        game.stars = std::min(game.stars, 3);
    }
    unlockFirstGame(field, record);
    if (std::optional<UnitTestVO>& result = record.testResultOf(field.id))
        result->fieldName = field.id;
}

} // namespace

void setFistTimeGameData(const Catalogue& catalogue, UserData& record, const std::string& language) {
    record.language = language;
    for (const Catalogue::Field& field : catalogue.languages.at(language))
        unlockFirstGame(field, record);
    // The flush is not given `record`, so the changes are saved only if this is the record that
    // `Config::so` writes.
    Config::so->flush();
}

void repair(const Catalogue& catalogue, UserData& record, const std::string& deviceLanguage) {
    if (record.userName.empty())
        record.userName = Config::DEFAULT_USER_NAME;
    // The JSON reader lets through levels from 0 to 400,000,000; here 0 becomes 1 and 250 becomes
    // 100.
    record.level = std::clamp(record.level, 1, UserData::MAX_LEVEL);
    if (record.level < UserData::MAX_LEVEL)
        record.levelUpTic = std::min(record.levelUpTic, Zentavio::LEVEL_UP_INTERVAL - 1);
    // Settled before the loop below, whose `at` throws for a language that the catalogue lacks.
    // `deviceLanguage` must therefore be one it has.
    if (!catalogue.languages.contains(record.language))
        record.language = deviceLanguage;
    if (record.screenType != Config::SCREEN_DIRECT)
        record.screenType = Config::SCREEN_FULL;
    // A win dated ahead only makes the lottery wait longer. One more than a day ahead cannot have been won
    // under this clock, and counts as won now.
    if (record.boosterWinDate > now() + std::chrono::milliseconds{UserData::LOTTERY_INTERVAL}.count())
        record.boosterWinDate = now();
    for (const Catalogue::Field& field : catalogue.languages.at(record.language))
        repairField(field, record);
}

std::optional<MiniGameVO> retrieveMiniGameVO(std::string_view field, std::string_view gameId) {
    const MiniGameVO* record = Zentavio::userData.recordOf(field, gameId);
    return record ? std::optional{*record} : std::nullopt;
}

std::optional<UnitTestVO> retriveUnitTestVO(std::string_view field) {
    return Zentavio::userData.testResultOf(field);
}

int getBestScoreInField(std::string_view field) {
    int best = 0;
    for (const MiniGameVO& game : Zentavio::userData.gamesOf(field))
        best = std::max(best, game.highScore);
    return best;
}

int getOveralScore() {
    int sum = 0;
    // High scores loaded from a save are at most 400,000,000, so five add up to at most
    // 2,000,000,000, which fits a 32-bit int.
    for (const std::string_view field : Zentavio::FIELDS_ARR)
        sum += getBestScoreInField(field);
    return sum;
}

} // namespace zentavio::UserDataParser
