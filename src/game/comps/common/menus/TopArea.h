#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "engine/tween/Tween.h"
#include "game/Namespace.h"

namespace zentavio {

/// The top bar of the menu screens: the back button, the level and the coins.
class TopArea : public Container {
public:
    explicit TopArea(bool hasBackButton = true);

    /// Changes the balance, saves, and counts to it.
    void updateCoin(int delta);
    /// Counts to a balance that has been saved already.
    void countToBalance();

private:
    void addBackButton();

    TextField* coinText;
    int shownCoins;
    Animation counting;
};

/// The player's level on a star.
struct LevelPanel : Container {
    LevelPanel();
};

} // namespace zentavio
