/*
 * Scrolls three lines of questions down through a frame, with the choices for the current one on
 * four keys. `qTFArr` runs from bottom to top, and index 1 is the line in the frame. A key locks
 * the input and passes its number to the current line for judging. The next question slides the
 * lines down, then reuses the lowest as the new top, relabels the keys and unlocks.
 */
#include "game/miniGames/calculationGames/SpeedCalculation.h"

#include "game/Main.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

constexpr float BTN_INIT_X = 135, BTN_INIT_Y = 690, BTN_GAP = 40;
constexpr float POS_TOP = 280, POS_MID = 460, POS_BOT = 640;
constexpr float OUTER_SCALE = 0.8F; // of the lines outside the frame

} // namespace

SpeedCalculation::SpeedCalculation() {
    timeBonusUnit = 15;
    Main::sfxManager.addSoundFor(*this, "shutter", *Main::assetManager);
}

void SpeedCalculation::initializeGame() {
    addAt<Image>({38, 352}, gameTexture("calcFrame")).touchable = false;
    qTFArr = {&addLine(POS_BOT, OUTER_SCALE), &addLine(POS_MID, 1), &addLine(POS_TOP, OUTER_SCALE)};
    keys = {&addKey(0), &addKey(1), &addKey(2), &addKey(3)};
    setDisplayOrder();
}

SpeedCalculation::QuestionTextSP& SpeedCalculation::addLine(float y, float scale) {
    auto& line = addAt<QuestionTextSP>({320, y}, signal, *this);
    line.setScale(scale);
    return line;
}

ButtonWood& SpeedCalculation::addKey(int index) {
    auto& key = addCentered<ButtonWood>(ButtonWood::centerInPad(index, {BTN_INIT_X, BTN_INIT_Y}, BTN_GAP));
    key.touched.connect(key, [&key](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            AnimEffects::shrink(key);
        else if (touch.isOver())
            AnimEffects::elasticScale(key);
    });
    key.triggered.connect(*this, [this, &key] { onKey(key); });
    return key;
}

void SpeedCalculation::initQuiz() {
    // The bottom line stays without a question: the first scroll turns it into the new top and
    // fills it then.
    qTFArr[2]->makeQuiz(level);
    qTFArr[1]->makeQuiz(level);
    labelKeys();
}

void SpeedCalculation::onKey(const ButtonWood& key) {
    if (isValidating)
        return;
    isValidating = true;
    crtQuizTF().validateAnswer(key.number());
}

void SpeedCalculation::makeNextQuiz() {
    Main::sfxManager.playSound("shutter");
    Timeline tl{*this};
    tl.append(*qTFArr[1], 0.1s).to(&Node::y, POS_BOT).scaleTo(OUTER_SCALE).fadeTo(0);
    tl.join(*qTFArr[2], 0.1s).to(&Node::y, POS_MID).scaleTo(1);
    tl.then([this] { finishScroll(); });
}

void SpeedCalculation::finishScroll() {
    QuestionTextSP& newTop = *qTFArr[0];
    newTop.makeQuiz(level);
    // A line that has slid out of the frame was faded to 0. Its scale is already that of an outer
    // line.
    newTop.alpha = 1;
    newTop.y = POS_TOP;
    // Lines A, B, C become B, C, A: B has slid to the bottom, C is in the frame, and A waits on
    // top. The keys are labelled after this, so that they match C.
    std::rotate(qTFArr.begin(), qTFArr.begin() + 1, qTFArr.end());
    labelKeys();
    isValidating = false;
}

void SpeedCalculation::labelKeys() {
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i]->setNumber(crtQuizTF().examplArr[i]);
}

} // namespace zentavio
