#pragma once

#include "game/comps/common/InBoxItem.h"
#include "game/comps/movingShadows/BouncingObjectsContainer.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// Shadows drift and spin above a grid of pictures; the player taps the pictures that cast them.
class MovingShadows : public MiniGameBase {
public:
    MovingShadows() : MiniGameBase(200) {}

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;
    void loop() override;

    void onTap(AnswerTile& tile);

    SpritePool<InBoxItem> itemPool{this, 6};
    movingShadows::BouncingObjectsContainer* _container = nullptr;
    Container* btnsContainer = nullptr;
    std::vector<std::string> rightAnswersArr; // the shadows still to be found
};

} // namespace zentavio
