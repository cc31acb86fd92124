/*
 * Makes, queues and fires items, and looks after the hint and the refresh of a stuck board. Firing
 * an item queues the others in its area by pointer, since they may fall to new cells before their
 * turn. After each refill the round in Engine.cpp takes the next one. When neither a swap nor an
 * item is left, the board is faded out and dealt anew, still locked.
 */
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/comps/foodPang/Banners.h"
#include "game/miniGames/logicGames/FoodPang.h"

namespace zentavio::foodPang {
namespace {

/// From the firing of an item until its area is cleared.
Seconds fuseOf(int item) {
    return item == ITEM_HAMMER ? 1s : item == ITEM_FIRE ? 0.7s : 0.5s;
}

} // namespace

void Engine::makeItem(const Cells& group, Reward reward) {
    Main::sfxManager.playSound("create");
    Gem& pivot = *boardArr[group.front()];
    const Cells rest{group.begin() + 1, group.end()};

    Timeline merge{*this};
    std::vector<Gem*> aniGemsArr;
    for (const Cell cell : rest) {
        Gem& copy = takeGem(pivot.gemType, game);
        // After `takeGem`, because joining the stage makes a piece touchable again.
        copy.touchable = false;
        copy.moveTo(FoodPang::cornerOf(cell));
        merge.join(copy, DROP_SPEED).moveTo(FoodPang::cornerOf(pivot.cell)).fadeTo(0.8F).ease(linear);
        aniGemsArr.push_back(&copy);
    }
    merge.then([this, &pivot, reward, aniGemsArr] {
        pivot.refresh();
        game.showBonusPoint(pivot.cell, reward.bonusPoint);
        for (Gem* copy : aniGemsArr)
            gemPool.returnSprite(*copy);
    });

    // Comes after the loop, whose copies need the old kind.
    pivot.gemType = reward.item; // its look follows when the copies have arrived
    pivot.hasBonusItem = true;
    pivot.deActivate();
    // In a crossing, `rest` names the pivot again: two runs of three leave it third of five. Its
    // flag, set above, keeps it from removal.
    removeMatchedGems(rest, reward.item);
}

void Engine::onBonusItemTouched(Gem& item) {
    isLocked = MiniGameBase::isValidating = true;
    const int kind = item.gemType;
    const Cells area =
        areaOf(board(), item.cell, kind == ITEM_HAMMER ? Gem::makeRandom(toShowGemTypes) : NO_GEM);
    // Cleared before `queueItemsIn`, or the item would queue itself and then survive its own
    // removal.
    item.hasBonusItem = false;
    std::erase(toExplordItemsArr, &item); // however often it was hit, it fires once
    select(nullptr);
    queueItemsIn(area);
    game.playExplodEffect(area, kind, item.cell);

    const auto clearArea = [this, area, kind] {
        removeMatchedGems(area, kind);
        fallSoon();
    };
    if (kind == ITEM_BOMB)
        clearArea();
    else
        delayedCall(*this, fuseOf(kind), clearArea);
}

void Engine::queueItemsIn(const Cells& cells) {
    for (const Cell cell : cells)
        if (boardArr[cell]->hasBonusItem)
            toExplordItemsArr.push_back(boardArr[cell]);
}

bool Engine::fireNextItem() {
    if (toExplordItemsArr.empty())
        return false;
    // The front is not popped here, as the call erases it.
    onBonusItemTouched(*toExplordItemsArr.front());
    return true;
}

bool Engine::hasLastPang() {
    queueItemsIn(itemsOn(board()));
    return !toExplordItemsArr.empty();
}

// Needs `hasLastPang` first: with an empty queue nothing starts.
void Engine::doLastPang() {
    isLastPang = true;
    restartHint();
    fireNextItem();
}

void Engine::checkHint() {
    // The count rests at 0, so the hint is switched on once until the next restart.
    if (hintCnt > 0 && --hintCnt == 0)
        for (const Cell cell : findMoreMatches(board()))
            boardArr[cell]->showHideHint(true);
}

// Also runs just after a removal, when some cells are empty.
void Engine::restartHint() {
    hintCnt = HINT_TIC;
    for (const Cell cell : ALL_CELLS)
        if (boardArr[cell])
            boardArr[cell]->showHideHint(false);
}

void Engine::validate() {
    if (findMoreMatches(board()).empty() && itemsOn(board()).empty())
        refreshLogic1();
    else
        unlock();
}

void Engine::refreshLogic1() {
    refreshing = true;
    Zentavio::globalSignal.send(GameEvent::PAUSE_RESUME_GAME, GameEvent::PAUSE);
    Main::sfxManager.playSound("noMore");
    auto& banner = game.add<RefreshBoard>();
    delayedCall(*this, 2s, [this, &banner] {
        banner.removeFromParent();
        refreshLogic2();
    });
}

void Engine::refreshLogic2() {
    Main::sfxManager.playSound("tornado");
    Timeline fade{*this};
    for (const Cell cell : ALL_CELLS)
        fade.append(*boardArr[cell], 0.01s).fadeTo(0);
    fade.wait(0.5s).then([this] { refreshBoard(); });
}

void Engine::refreshBoard() {
    // The faded pieces go back through the pool, and joining the stage again restores their alpha.
    newLevel();
    refreshing = false;
    Zentavio::globalSignal.send(GameEvent::PAUSE_RESUME_GAME, GameEvent::RESUME);
    unlock();
}

} // namespace zentavio::foodPang
