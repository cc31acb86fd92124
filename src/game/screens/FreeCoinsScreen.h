#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/ui/Button.h"
#include "game/comps/common/menus/ReturnReward.h"
#include "game/screens/MenuScreen.h"

namespace zentavio {

/// Pays coins for a review of the app, and for sharing it.
class FreeCoinsScreen : public MenuScreen {
public:
    struct Offer;

    FreeCoinsScreen();

private:
    void addTiles();
    void take(const Offer& offer, Button& tile);
    void tellShareFailed();

    AssetStore pictures;
    ReturnReward reward{*this};
    bool isFailureDue = false; // from a share's failure until its message is closed
};

} // namespace zentavio
