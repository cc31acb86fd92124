#pragma once

#include "game/comps/speedCalculation/QuestionTextSP.h"
#include "game/controls/ButtonWood.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A column of sums scrolls through a frame; the player taps the key with the framed one's result.
class SpeedCalculation : public MiniGameBase {
public:
    SpeedCalculation();

private:
    using QuestionTextSP = speedCalculation::QuestionTextSP;

    void initializeGame() override;
    void initQuiz() override;
    void makeNextQuiz() override;

    QuestionTextSP& addLine(float y, float scale);
    ButtonWood& addKey(int index);
    void onKey(const ButtonWood& key);
    void finishScroll();
    void labelKeys();
    QuestionTextSP& crtQuizTF() const { return *qTFArr[1]; }

    std::array<QuestionTextSP*, 3> qTFArr{}; // bottom, middle, top
    std::array<ButtonWood*, 4> keys{};       // in reading order
};

} // namespace zentavio
