#pragma once

#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The last step before a training game, where boosters are armed, bought and won.
class BoosterSelectScreen : public MenuScreen {
public:
    BoosterSelectScreen();

    /// Changes the balance, saves, and counts to it.
    void updateCoins(int coins);
};

} // namespace zentavio
