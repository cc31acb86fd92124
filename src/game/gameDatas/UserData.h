#pragma once

#include "game/events/GameEvent.h"
#include "game/models/MiniGameVO.h"
#include "game/models/UnitTestVO.h"
#include "platform/System.h"

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace zentavio {

constexpr std::array<std::string_view, 5> FIELD_IDS{
    GameEvent::SHOW_CALCULATION_GAMES, GameEvent::SHOW_LOGIC_GAMES, GameEvent::SHOW_ANALYSIS_GAMES,
    GameEvent::SHOW_PRECEPTION_GAMES, GameEvent::SHOW_MEMORY_GAMES};

/// The place of a field in `FIELD_IDS`; past its end for an unknown one.
std::size_t fieldIndex(std::string_view field);

/// All that is saved.
struct UserData {
    static constexpr int MAX_LEVEL = 100;
    /// From one win of the booster lottery to the next.
    static constexpr std::chrono::hours LOTTERY_INTERVAL{24};

    std::string userName = "Guest";
    int level = 1;
    int levelUpTic = 0; // training games since the last level-up
    int coins = 0;
    int testRunCnt = 0;
    int overalScore = 0;
    std::optional<std::string> countryCode;
    std::optional<platform::Date> lastTestDate;
    bool isLevelUped = false; // a level-up waits to be announced
    int dificulty = 1;        // reserved
    bool isSFXMuted = false;
    bool isBGMMuted = false;
    std::string language = "ko";
    std::string screenType = "fullScreen";
    std::optional<UnitTestVO> calculationScore, logicScore, analysisScore, preceptionScore, memoryScore;
    bool hasRateApp = false;
    bool hasSharedViaTwitter = false, hasSharedViaFacebook = false, hasSharedViaGooglePlus = false;
    int sharedViaSMS = 0, sharedViaEMail = 0;
    int boosterTime = 0, boosterCombo = 0, boosterScore = 0;
    std::optional<platform::Date> boosterWinDate;
    bool isAuthedForLeaderBoard = false;
    std::vector<MiniGameVO> calculationArr, logicArr, analysisArr, preceptionArr, memoryArr;

    bool operator==(const UserData&) const = default;

    /// The field's unlocked games.
    std::vector<MiniGameVO>& gamesOf(std::string_view field);
    /// Null while the game is locked. Of several records, the last counts.
    MiniGameVO* recordOf(std::string_view field, std::string_view gameId);
    std::optional<UnitTestVO>& testResultOf(std::string_view field);
    /// How many are owned of the booster with this name.
    int& stockOf(std::string_view booster);
};

} // namespace zentavio
