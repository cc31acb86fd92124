#pragma once

#include "engine/display/Container.h"
#include "game/events/Signals.h"

namespace zentavio {

class PausePanel : public Container {
public:
    PausePanel();

    /// "resumetGame", "restartGame", "otherGames" or "goHome"; then the panel is gone.
    NameSignal signal;
};

} // namespace zentavio
