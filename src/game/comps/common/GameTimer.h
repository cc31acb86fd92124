#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "engine/tween/Tween.h"
#include "game/events/Signals.h"

namespace zentavio {

/// The countdown clock. It sends "timeOver" at 0, and stays there.
class GameTimer : public Container {
public:
    explicit GameTimer(NameSignal& signal);

    void start();
    void pause();
    void resume();
    /// The number shown catches up at the next tick.
    void addTime(int seconds);
    /// Ends the ticks and the hurry-up.
    void stop();
    /// Ends the ticks only.
    void clearDC() { ticks.end(); }

    NameSignal& signal;
    int crtTime;

private:
    void tick();
    void hurryUp();

    TextField* secondsText;
    bool isPaused = false;
    Lifetime ticks;
    Animation pulse;
};

} // namespace zentavio
