#pragma once

#include "game/comps/whoRideOn/ButtonItem.h"
#include "game/comps/whoRideOn/FerrisWheel.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A Ferris wheel turns with some seats empty; the player fills them as they are on the small wheel behind
/// it.
class WhoRideOn : public MiniGameBase {
public:
    WhoRideOn() : MiniGameBase(450, 300) {}

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void layOutTiles(std::vector<whoRideOn::Animal> animals);
    void onTap(const std::string& id);

    SpritePool<ButtonItem> itemPool{this, 4};
    whoRideOn::FerrisWheel* smallPerrisWheel = nullptr;
    whoRideOn::FerrisWheel* largePerrisWheel = nullptr;
    Container* btnsContainer = nullptr;
    Animation exampleMove;
};

} // namespace zentavio
