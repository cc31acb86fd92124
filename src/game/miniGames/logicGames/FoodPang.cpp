/*
 * Shows on the stage what the engine does to the board, and leads time over through to the result.
 * The engine reports removals, bonus points and item blasts in cells, which cornerOf turns into
 * places for effects taken from pools. At time over the clock stops, a quad covers the stage, and
 * tryGameOverDrop is repeated until the board is at rest. Both ways to the end of the game pass
 * through afterLastPang, which lets the items left on the board fire before the base class takes
 * over.
 */
#include "game/miniGames/logicGames/FoodPang.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/comps/foodPang/Banners.h"
#include "game/screens/MiniGameScreen.h"

namespace zentavio {

using namespace foodPang;

namespace {

constexpr int POINTS_PER_PIECE = 10;
constexpr int TIME_OVER_POLL = 20; // frames
constexpr Point BOARD_AT_REST = FoodPang::cornerOf({});
// From the corner of a cell
constexpr Point CENTRE{GEM_WH / 2, GEM_WH / 2}, BURST{40, 40}, HAMMER_AIM{40, -20};

} // namespace

FoodPang::FoodPang() : MiniGameBase(40) {
    levelUpTic = 10;
    timeBonusUnit = 20;
    pangEffectPool.emplace(30);
    for (const std::string sound : SOUNDS) {
        // The loop variable is a std::string, so this compares text and not pointers. One sound
        // goes to the narration manager, the others to the effects manager.
        SoundManager& manager = sound == "lastPang" ? Main::narrationManager : Main::sfxManager;
        manager.addSoundFor(*this, sound, *MiniGameScreen::assetManager);
    }
}

void FoodPang::initializeGame() {
    bg->addBgImage(gameTexture("bgFoodPang"));
    gemsContainer = &addAt<Container>(BOARD_AT_REST);
    fireEffectSP = &add<Fire>();
    waveHSP = &add<StripeH>();
    waveVSP = &add<StripeV>();
    setDisplayOrder();
}

void FoodPang::loop() {
    MiniGameBase::loop();
    engine.loop();
}

void FoodPang::resumeGame() {
    MiniGameBase::resumeGame();
    if (engine.isRefreshing()) // the clocks must go on waiting for the new board
        Zentavio::globalSignal.send(GameEvent::PAUSE_RESUME_GAME, GameEvent::PAUSE);
}

// Four removed cells bring 40 points. Removals by an item stop after the score, because
// playExplodEffect shows the blast for them.
void FoodPang::handleRightAnswer(const Cells& removed, int kind) {
    rightAnswerHandler(false);
    scoreBoard->update(POINTS_PER_PIECE * static_cast<int>(removed.size()), false);
    if (kind != ITEM_NONE)
        return;
    playBursts(removed);
    if (isFeverMode)
        shakeBoard();
}

void FoodPang::playBursts(const Cells& cells) {
    for (const Cell cell : cells)
        playPang(*this, cornerOf(cell) + BURST);
}

void FoodPang::shakeBoard() {
    const auto jolt = [] { return static_cast<float>(rng().integer(-4, 4, 2)); };
    const auto settle = [this] { gemsContainer->moveTo(BOARD_AT_REST); };
    // A shake cut short would leave the board off its place, so it is put back before the next one
    // starts.
    shake.kill();
    settle();
    shake = tween(*gemsContainer, 0.2s)
                .moveTo(BOARD_AT_REST + Point{jolt(), jolt()})
                .ease(expoInOut)
                .times(3)
                .then(settle);
}

void FoodPang::showBonusPoint(Cell item, int points) {
    // With no text free in the pool the display is skipped, but the points still count.
    if (BonusPointSP* text = bonusPointPool.lendTo(*this)) {
        text->moveTo(cornerOf(item) + Point{CENTRE.x, 0});
        text->play(points);
    }
    scoreBoard->update(points);
}

// A bomb covers each cell with its own effect and is done. The other kinds start from the item's
// cell, and the bursts follow after 1 s for hammers or 0.5 s for the rest; the delayed call keeps
// its own copy of the area.
void FoodPang::playExplodEffect(const Cells& area, int kind, Cell item) {
    if (kind == ITEM_BOMB) {
        Main::sfxManager.playSound("bomb");
        for (const Cell cell : area)
            playEffect(bombEffectPool, *this, cornerOf(cell) + BURST);
        return;
    }
    if (kind == ITEM_HAMMER) {
        throwHammers(area, item);
    } else {
        Main::sfxManager.playSound(kind == ITEM_FIRE ? "fire" : "thunder");
        Volley* volley = kind == ITEM_FIRE ? fireEffectSP : kind == ITEM_WAVE_H ? waveHSP : waveVSP;
        volley->play(cornerOf(item) + CENTRE);
    }
    delayedCall(*this, kind == ITEM_HAMMER ? 1s : 0.5s, [this, area] { playBursts(area); });
}

// The item's own cell gets no hammer, and cells beyond what the pool can lend go without one.
void FoodPang::throwHammers(const Cells& area, Cell item) {
    for (const Cell cell : area)
        if (Hammer* hammer = cell != item ? hammerEffectPool.lendTo(*this) : nullptr)
            hammer->strike(cornerOf(item), cornerOf(cell) + HAMMER_AIM);
}

void FoodPang::timeOverHandler() {
    gameTimer->stop();
    timeBonusUnit = 1000; // a stopped clock takes no more seconds, so none may be announced
    modal = &add<Quad>(Config::STAGE, BLACK, 0.01F);
    cancelTouch();
    engine.dropQueuedSwipe();
    if (tryGameOverDrop())
        return;
    // The counter lives in the lambda, so the board is asked again at every 20th frame until the
    // drop succeeds.
    timeOverWait = everyFrame(*this, [this, checkTic = 0]() mutable {
        if (++checkTic % TIME_OVER_POLL == 0 && tryGameOverDrop())
            timeOverWait.end();
    });
}

bool FoodPang::tryGameOverDrop() {
    if (isValidating || engine.isLocked) // a pause sets `isValidating` too
        return false;
    // Taking the flag here makes a further call return false, so the drop starts once.
    isValidating = true;
    readyGoSP->visible = true;
    readyGoSP->showTimeOver();
    return true;
}

void FoodPang::showResult() {
    afterLastPang([this] { MiniGameBase::showResult(); });
}

void FoodPang::unitTestCompleteHandler() {
    afterLastPang([this] { MiniGameBase::unitTestCompleteHandler(); });
}

// Needs timeOverHandler to have run, since that is where modal is set. With no item left, finish
// runs at once; otherwise the banner, the engine's last pang and a pause of 0.5 s come first.
void FoodPang::afterLastPang(std::function<void()> handOver) {
    const auto finish = [this, handOver = std::move(handOver)] {
        stopLoop();
        Main::sfxManager.stopAllSounds();
        modal->removeFromParent();
        handOver();
    };
    readyGoSP->visible = false;
    if (!engine.hasLastPang())
        return finish();
    add<LastPangSP>().complete.connect(*this, [this] { engine.doLastPang(); });
    lastPangComplete.connect(*this, [this, finish] { delayedCall(*this, 0.5s, finish); });
}

} // namespace zentavio
