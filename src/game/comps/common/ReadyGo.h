#pragma once

#include "engine/display/Container.h"
#include "game/events/Signals.h"

namespace zentavio {

/// The overlay before and after play: the countdown, and the game-over drop.
class ReadyGo : public Container {
public:
    explicit ReadyGo(NameSignal& signal);

    /// Ends with "gameResult", or in the brain test with "unitTestComplete".
    void showTimeOver();

    NameSignal& signal;

private:
    void showGo();
};

} // namespace zentavio
