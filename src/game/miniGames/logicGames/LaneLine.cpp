/*
 * Sends the taps on three steering buttons to the board as keys for the car. From level 4 on, loop
 * also turns the board a little in each frame, and from level 6 on makeNextQuiz draws the
 * direction of the spin anew.
 */
#include "game/miniGames/logicGames/LaneLine.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/controls/ArrowButtons.h"

namespace zentavio {
namespace {

// At 0.005 radians a frame, a full turn takes about 1257 frames.
float drawSpinStep() {
    constexpr float ROT_ANGLE = 0.005F; // radians a frame
    return rng().coinFlip() ? ROT_ANGLE : -ROT_ANGLE;
}

} // namespace

void LaneLine::initializeGame() {
    using namespace laneLine;
    spinStep = drawSpinStep();
    Main::sfxManager.addSoundFor(*this, "carDriving", *Main::assetManager);
    board = &addAt<LaneLineBlockContainer>({323, 505}, *this);
    addAt<LeftTurnButton>({62, 860}).triggered.connect(*this, [this] { board->driveCar(LEFT_KEY); });
    addAt<FowardButton>({249, 860}).triggered.connect(*this, [this] { board->driveCar(FORWARD_KEY); });
    addAt<RightTurnButton>({436, 860}).triggered.connect(*this, [this] { board->driveCar(RIGHT_KEY); });
    setDisplayOrder();
}

void LaneLine::makeNextQuiz() {
    board->makeQuiz();
    isSpinning = level >= 4;
    if (level >= 6)
        spinStep = drawSpinStep();
}

void LaneLine::loop() {
    MiniGameBase::loop();
    if (isSpinning)
        board->rotation += spinStep;
}

} // namespace zentavio
