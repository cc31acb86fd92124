#pragma once

#include "game/comps/common/InBoxItem.h"
#include "game/comps/samePicture/PairDisplay.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A grid of pictures hides one or two pairs; the player taps the two tiles of each.
class SamePicture : public MiniGameBase {
public:
    static constexpr float IMG_SIZE = 150;

    SamePicture() : MiniGameBase(250) {}

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void deal();
    void onTap(InBoxItem& tile);
    void burst(InBoxItem& tile);

    SpritePool<InBoxItem> itemPool{this, 15};
    PairDisplay* pairDisplay = nullptr;
    Animation pairDisplayTW;
    Container* itemsContainer = nullptr;
    InBoxItem* sltItem = nullptr; // the first tile of a try
    int pair = 1, findedPairs = 0;
};

} // namespace zentavio
