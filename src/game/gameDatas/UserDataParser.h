#pragma once

#include "game/gameDatas/Catalogue.h"
#include "game/gameDatas/UserData.h"

namespace zentavio::UserDataParser {

/// Gives a new record its language and the first game of each field, and saves.
void setFistTimeGameData(const Catalogue& catalogue, UserData& record, const std::string& language);
/// Puts right whatever a loaded record holds that the game could not have written.
void repair(const Catalogue& catalogue, UserData& record, const std::string& deviceLanguage);

// These read the live record.
/// A copy of the game's record; nothing while it is locked.
std::optional<MiniGameVO> retrieveMiniGameVO(std::string_view field, std::string_view gameId);
/// A copy of the field's last test result; nothing before its first test.
std::optional<UnitTestVO> retriveUnitTestVO(std::string_view field);
int getBestScoreInField(std::string_view field);
/// The sum of the five fields' best scores.
int getOveralScore();

} // namespace zentavio::UserDataParser
