#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"
#include "engine/display/Color.h"
#include "game/Namespace.h"
#include "game/gameDatas/Catalogue.h"
#include "game/gameDatas/SharedObject.h"
#include "game/models/GameSelectVO.h"

namespace zentavio {

/// The fixed settings, and the choices that the screens hand on to each other.
struct Config {
    static constexpr float appWidth = 640, appHeight = 1136;
    static constexpr Size STAGE{appWidth, appHeight};
    static constexpr Point ZERO_POINT{};

    static constexpr auto OS_IOS = "iOS", OS_ANDROID = "android", OS_PC = "pc";
    static constexpr auto SCREEN_FULL = "fullScreen", SCREEN_DIRECT = "directScreen";
    static constexpr auto DEFAULT_USER_NAME = "Guest";
    static constexpr int PRICE = 1000; // of unlocking a game

    static constexpr Color COLOR_BROWN = 0x773302;
    static constexpr Color COLOR_BROWN2 = 0xB2751E;
    static constexpr Color COLOR_FRAME_BG = 0xB19484;

    // Outside identifiers, set in cmake/Settings.cmake.
    static const std::string LB_overal, LB_calculation, LB_logic, LB_analysis, LB_preception, LB_memory;
    static const std::string STORE_GOOGLE_URL_D, STORE_GOOGLE_URL, STORE_IOS_URL, STORE_NUMBER;
    static const std::string COIN_GRANT_PLAYERS; // separated by commas

    static inline std::string osName;
    static inline double scaleRatioX = 0, scaleRatioY = 0;
    static inline std::string defaultFontFamily = "Basic";
    static inline Catalogue instructionXML;
    static inline std::optional<SharedObject> so; // flushing it is the save

    static inline std::string sltField, sltGame;
    static inline std::optional<MiniGameVO> sltMiniGameVO;
    static inline std::optional<GameSelectVO> sltGameSelectVO;

    static std::string nfEN(long long number) { return withCommas(number); }
    static const std::string& leaderboardOf(std::string_view field);
    static void changeDefaultFontFamily(std::string_view language);
    /// Forgets the choices and closes the save.
    static void reset();
};

} // namespace zentavio
