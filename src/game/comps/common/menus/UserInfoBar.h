#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/Namespace.h"

namespace zentavio {

/// The player's name, level and way to the next level.
class UserInfoBar : public Container {
public:
    UserInfoBar();

    /// Writes the name in the form of the saved language.
    void changeLanguage();

private:
    TextField* nameText;
};

/// Fills by a tenth with each training game.
struct LevelBar : Container {
    LevelBar();
};

} // namespace zentavio
