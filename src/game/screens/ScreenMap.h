#pragma once

#include "engine/ui/ScreenNavigator.h"
#include "game/Namespace.h"

namespace zentavio {

/// Registers every screen with the ways out of it.
void addScreens(ScreenNavigator& navigator);
/// Forgets what the screens and games keep from one showing to the next.
void resetScreens();

} // namespace zentavio
