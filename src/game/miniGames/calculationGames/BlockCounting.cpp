/*
 * Drops a pile of cubes and labels four keys with possible totals, one of which the player taps.
 * Input stays locked while the cubes fall: their landing labels the keys and opens it. A tap locks
 * it again and sends the verdict.
 */
#include "game/miniGames/calculationGames/BlockCounting.h"

#include "engine/Services.h"
#include "game/comps/blockCounting/Choices.h"

namespace zentavio {
namespace {

constexpr float BTN_INIT_X = 135, BTN_INIT_Y = 720, BTN_GAP = 40;

} // namespace

void BlockCounting::initializeGame() {
    feverBeginCnt = 5;
    addAt<Image>({20, 170}, gameTexture("playroom")).touchable = false;
    cubesContainer = &addAt<blockCounting::CubesContainer>({270, 450});
    cubesContainer->touchable = false;
    cubesContainer->landed.connect(*this, [this] { setBtnsLabel(cubesContainer->cubesTotal); });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = &addCentered<ButtonWood>(ButtonWood::centerInPad(i, {BTN_INIT_X, BTN_INIT_Y}, BTN_GAP));
        keys[i]->triggered.connect(*this, [this, i] { onKey(*keys[i]); });
    }
    setDisplayOrder();
}

void BlockCounting::makeNextQuiz() {
    isValidating = true;
    level = std::min(level, BlockCountingLevelData::TOP_LEVEL);
    pile = levelData.getData(level, rng());
    cubesContainer->makeQuiz(pile);
}

void BlockCounting::setBtnsLabel(int rightAnswer) {
    const auto choices = blockCounting::makeChoices(rightAnswer, rng());
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i]->setNumber(choices[i]);
    isValidating = false;
}

void BlockCounting::onKey(const ButtonWood& key) {
    // Tests and sets the lock in one step, so a second key cannot answer the same pile.
    if (std::exchange(isValidating, true))
        return;
    const bool isRight = key.number() == cubesContainer->cubesTotal;
    // A missed pile goes back to the level data before the verdict is sent, while `pile` still
    // holds it.
    if (!isRight)
        levelData.returnToLevelDatas(pile);
    signal.send(isRight ? GameEvent::RIGHT_ANSWER : GameEvent::WRONG_ANSWER);
}

} // namespace zentavio
