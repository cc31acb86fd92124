#pragma once

#include "game/comps/blockCounting/CubesContainer.h"
#include "game/controls/ButtonWood.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A pile of cubes drops in; the player taps the key with their number, the hidden ones included.
class BlockCounting : public MiniGameBase {
public:
    BlockCounting() : MiniGameBase(150, 300) {}

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void setBtnsLabel(int rightAnswer);
    void onKey(const ButtonWood& key);

    BlockCountingLevelData levelData;
    BlockCountingLevelData::Pile pile;
    blockCounting::CubesContainer* cubesContainer = nullptr;
    std::array<ButtonWood*, 4> keys{}; // in reading order
};

} // namespace zentavio
