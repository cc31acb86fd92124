#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

namespace zentavio {

/// Announces a new level. It is not modal, and closes itself.
struct LevelUpPanel : Container {
    LevelUpPanel();
};

} // namespace zentavio
