#pragma once

#include "game/comps/laneLine/LaneLineBlockContainer.h"

namespace zentavio {

/// The player lays the covered tiles of a road, turn by turn as the car sees them. Later the board spins.
class LaneLine : public MiniGameBase {
private:
    void initializeGame() override;
    void initQuiz() override { board->makeQuiz(); }
    void makeNextQuiz() override;
    void loop() override;

    laneLine::LaneLineBlockContainer* board = nullptr;
    bool isSpinning = false;
    float spinStep = 0;
};

} // namespace zentavio
