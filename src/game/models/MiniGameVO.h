#pragma once

#include <string>

namespace zentavio {

/// The saved record of one unlocked game.
struct MiniGameVO {
    bool isLocked = true;
    std::string id;
    std::string name;
    int highScore = 0;
    int stars = 0; // earned with the high score

    bool operator==(const MiniGameVO&) const = default;
};

} // namespace zentavio
