#pragma once

#include "game/Zentavio.h"

namespace zentavio {

inline bool isKorean() {
    return Zentavio::userData.language == "ko";
}

/// The one of two texts that is in the player's language.
inline std::string localized(const std::string& korean, const std::string& english) {
    return isKorean() ? korean : english;
}

} // namespace zentavio
