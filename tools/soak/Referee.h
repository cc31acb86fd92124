#pragma once

#include "engine/ui/ScreenNavigator.h"
#include "support/Player.h"

namespace support {

/// Watches every frame for what crashes nothing and is still wrong: a pop-up on another of its own kind, and
/// a screen that is left from under a modal pop-up.
class Referee {
public:
    explicit Referee(Player& player);

    /// Something other than a touch happens now. It may leave the screen, or open a message over a button
    /// that has been tapped already.
    void excuse();

private:
    void watchScreen();
    void watchPopUps();

    Player& player;
    std::int64_t excusedUntil = 0; // a frame

    // As of the last frame.
    Ref<ScreenNavigator> navigator;
    std::string screen;
    Ref<Node> touchedModal;
    bool hasUntouchedModal = false;
};

} // namespace support
