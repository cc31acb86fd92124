/*
 * Runs a quiz of following arrows over a grid of cells. makeNextQuiz draws a list of directions
 * and a start cell, then showArrows and layRoute turn the same list into arrow sprites and into
 * the cells of the route. A finished tap closes input through isValidating, puts down the banana
 * and plays the route hop by hop before judge compares the tapped cell with the last one of the
 * route. The route holds one cell more than there are arrows, and walk relies on that when it
 * reads entries i and i + 1.
 */
#include "game/miniGames/logicGames/FindingBanana.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/comps/common/Frames.h"

namespace zentavio {

using namespace findingBanana;

namespace {

constexpr float BOARD_X = 20, BOARD_Y = 410, CELL_WH = 150, ARROW_Y = 240;

// The column gives x and the row gives y, so the two change places here. Row 1, column 2 lies at x
// = 20 + 2.5 * 150 = 395 and y = 410 + 1.5 * 150 = 635.
Point centreOf(int row, int col) {
    return Point{BOARD_X, BOARD_Y} +
           Point{static_cast<float>(col) + 0.5F, static_cast<float>(row) + 0.5F} * CELL_WH;
}

} // namespace

void FindingBanana::initializeGame() {
    frame = &addAt<PinkFrame>({0, 205}, Size{0, 180}, true);
    addBoard();
    banana = &addCentered<Image>({}, gameTexture("banana"));
    banana->visible = banana->touchable = false;
    addMonkey();
    setDisplayOrder();
}

void FindingBanana::addBoard() {
    for (int row = 0; row < BOARD_CELLS; ++row)
        for (int col = 0; col < BOARD_CELLS; ++col) {
            auto& grass = addCentered<Grass>(centreOf(row, col), row, col);
            boardArr[row][col] = &grass;
            grass.tint = (row + col) % 2 == 0 ? WHITE : 0xE4F2DA;
            grass.touched.connect(*this, [this, &grass](const Touch& touch) {
                if (touch.phase == TouchPhase::Ended && !isValidating)
                    touchHandler(grass);
            });
        }
    // The frame spans the whole board, so it has to let touches through to the cells beneath.
    addAt<Scale9Image>({BOARD_X, BOARD_Y}, gameTexture("frame"), Rect{10, 10, 80, 80}, Size{600, 600})
        .touchable = false;
}

void FindingBanana::addMonkey() {
    monkey = &add<NamedClip>();
    for (const std::string animation : {"monkeySwet", "monkeyTears", "monkeyBanana"})
        monkey->addAnimation(animation, gameFrames(animation + "_"), 60, true);
    monkey->setPivot({monkey->size.width / 2, 120});
    monkey->touchable = false;
}

void FindingBanana::makeNextQuiz() {
    banana->visible = false;
    crtQuizData = levelDatas.getQuiz(level, rng());
    showArrows();
    const int row = rng().integer(crtQuizData.rows[0], crtQuizData.rows[1]);
    const int col = rng().integer(crtQuizData.columns[0], crtQuizData.columns[1]);
    const Grass& startGrass = *boardArr[row][col];
    layRoute(startGrass);
    monkey->moveTo(startGrass.position());
    monkey->play("monkeySwet");
    // Input opens last, when the route and rightGrass belong to the new quiz.
    isValidating = false;
}

void FindingBanana::showArrows() {
    // The exchange leaves arrowsArr empty, and the old arrows go back to the pool before new ones
    // are taken from it.
    for (Arrow* arrow : std::exchange(arrowsArr, {}))
        itemPool.returnSprite(*arrow);
    const float width = CELL_WH * static_cast<float>(crtQuizData.directions.size());
    // Three arrows give a width of 450: the row runs from 110 to 560 and the frame from 80 to 560,
    // which centres the frame on 320.
    float left = 335 - width / 2;
    frame->x = left - 30;
    frame->size.width = width + 30;
    for (const char direction : crtQuizData.directions) {
        Arrow& arrow = *arrowsArr.emplace_back(itemPool.getSprite());
        arrow.update(direction);
        arrow.moveTo({left + arrow.pivotX, ARROW_Y + arrow.pivotY});
        addChild(arrow);
        left += CELL_WH;
    }
}

void FindingBanana::layRoute(const Grass& startGrass) {
    bridgeGrassArr = {&startGrass};
    for (const char direction : crtQuizData.directions) {
        const Grass& from = *bridgeGrassArr.back();
        const Step step = stepOf(direction);
        // A step off the board, even to a negative index, makes at() throw, so the start ranges of
        // a quiz must keep its whole route inside.
        bridgeGrassArr.push_back(boardArr.at(from.row + step.rows).at(from.col + step.cols));
    }
    rightGrass = bridgeGrassArr.back();
}

void FindingBanana::touchHandler(const Grass& grass) {
    isValidating = true;
    touchedGrass = &grass;
    Main::sfxManager.playSound("cowbell");
    banana->moveTo(grass.position());
    banana->visible = true;
    monkey->bringToFront();
    marker->bringToFront();
    walk();
}

void FindingBanana::walk() {
    Timeline hops{*this};
    for (std::size_t i = 0; i < arrowsArr.size(); ++i) {
        const Point from = bridgeGrassArr[i]->position(), to = bridgeGrassArr[i + 1]->position();
        // Each arrow flies to the middle of its hop, and on its arrival the monkey jumps to the
        // far cell.
        hops.append(*arrowsArr[i], 0.2s)
            .moveTo((from + to) * 0.5F)
            .onStart([] { Main::sfxManager.playSound("cowbell"); })
            .then([this, to] { monkey->moveTo(to); });
    }
    hops.then([this] { judge(); });
}

void FindingBanana::judge() {
    const bool isRight = touchedGrass == rightGrass;
    monkey->play(isRight ? "monkeyBanana" : "monkeyTears");
    banana->visible = !isRight;
    // A missed quiz is handed back to levelDatas before the verdict goes out.
    if (!isRight)
        levelDatas.returnQuiz(crtQuizData);
    const char* answerIs = isRight ? GameEvent::RIGHT_ANSWER : GameEvent::WRONG_ANSWER;
    delayedCall(*this, 0.5s, [this, answerIs] { signal.send(answerIs); });
}

void FindingBanana::timeOverHandler() {
    MiniGameBase::timeOverHandler();
    monkey->pause();
}

} // namespace zentavio
