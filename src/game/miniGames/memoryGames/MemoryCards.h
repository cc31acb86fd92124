#pragma once

#include "game/comps/common/InBoxItem2.h"
#include "game/comps/memoryCards/CardsContainer.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// The player looks at a row of cards, has some of them covered, and picks the covered pictures.
class MemoryCards : public MiniGameBase {
public:
    static constexpr std::array CATEGORYS{"animal_", "object_", "food_", "insect_", "cooky_"};

    MemoryCards() : MiniGameBase(200, 300) { levelUpTic = 3; }

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void layOutTiles(const std::vector<std::string>& ids);
    void onStart();
    void qmarkSolvedHandler();

    SpritePool<InBoxItem2> itemPool{this, 4};
    memoryCards::CardsContainer* cardsContainer = nullptr;
    Container* btnItemsContainer = nullptr;
    Button* startBtn = nullptr;
};

} // namespace zentavio
