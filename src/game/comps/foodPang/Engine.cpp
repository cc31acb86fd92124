/*
 * Turns touches into swaps and carries a step through timed stages, each scheduling the next.
 * `boardArr` changes at once and the tweens catch up, so the rules can be asked through `board()`
 * while pieces still move. `isLocked` holds from the swap or item tap until `unlock`, which keeps
 * touches out while cells may be empty.
 */
#include "game/comps/foodPang/Engine.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/miniGames/logicGames/FoodPang.h"

#include <utility>

namespace zentavio::foodPang {
namespace {

constexpr float DROP_HEIGHT = 200;
// Longer than the 0.25 s drop, so new pieces land before a run among them goes.
constexpr Seconds CHAIN_DELAY = 0.3s;

} // namespace

Engine::Engine(FoodPang& game) : game(game), gemPool(this, POOL_SIZE, gemSignal) {
    endWith(game);
    gemSignal.connect(*this, [this](std::optional<Cell> swipe, Gem& gem) { onGemSignal(swipe, gem); });
}

void Engine::newLevel() {
    setBoard(deal(rng(), toShowGemTypes));
}

void Engine::setBoard(const Board& kinds) {
    for (const Cell cell : ALL_CELLS) {
        if (boardArr[cell])
            gemPool.returnSprite(*boardArr[cell]);
        dropIn(cell, kinds[cell]);
    }
    restartHint();
}

Board Engine::board() const {
    Board kinds{NO_GEM};
    for (const Cell cell : ALL_CELLS)
        if (boardArr[cell])
            kinds[cell] = boardArr[cell]->gemType;
    return kinds;
}

void Engine::loop() {
    // Taking the request out first makes it run once; one that points off the board is dropped.
    if (const Gem* gem = std::exchange(gemToSwap, nullptr))
        if (const Cell to = gem->cell + swapDirection; to.isOnBoard())
            swapGems(gem->cell, to);
    checkHint();
}

void Engine::dropQueuedSwipe() {
    if (!isLocked) // a swap by two taps has taken the lock, and is under way
        gemToSwap = nullptr;
}

void Engine::onGemSignal(std::optional<Cell> swipe, Gem& gem) {
    if (isLocked)
        return;
    restartHint();
    if (!swipe)
        return onTap(gem);
    gemToSwap = &gem;
    swapDirection = *swipe;
}

void Engine::onTap(Gem& gem) {
    if (gem.hasBonusItem) {
        dropQueuedSwipe();
        return onBonusItemTouched(gem);
    }
    for (const Cell step : DIRECTIONS)
        if (touchedGem && touchedGem->cell + step == gem.cell) {
            // Locked a frame before the swap starts, so no other touch can replace the request.
            isLocked = true;
            gemToSwap = touchedGem;
            swapDirection = step;
            return;
        }
    select(&gem == touchedGem ? nullptr : &gem);
}

void Engine::select(Gem* gem) {
    if (touchedGem)
        touchedGem->deActivate();
    touchedGem = gem;
    if (gem) {
        gem->activate();
        gem->bringToFront();
    }
}

// The selection goes too, as its piece may have moved or returned to the pool.
void Engine::unlock() {
    isLocked = false;
    select(nullptr);
}

void Engine::swapGems(Cell from, Cell to) {
    isLocked = true;
    exchange(from, to).then([=, this] { onSwapComplete(from, to); });
}

Timeline Engine::exchange(Cell a, Cell b) {
    // Fetched now, because the next line overwrites its cell.
    Gem& other = *boardArr[b];
    put(*boardArr[a], b);
    put(other, a);
    Timeline slide{*this};
    for (const Cell cell : {a, b})
        slide.join(*boardArr[cell], SWIPE_SPEED).moveTo(cell.position());
    return slide;
}

// The grid already holds the swapped pieces, so both cells are tested as they now are. Without a
// run the same exchange undoes the swap, and the lock lasts until the pieces are back.
void Engine::onSwapComplete(Cell from, Cell to) {
    const Cells groupA = groupAt(board(), from), groupB = groupAt(board(), to);
    if (!groupA.empty() || !groupB.empty())
        return checkMatchedGems(groupA, groupB);
    exchange(from, to).then([this] { unlock(); });
    game.handleWrongAnswer();
}

void Engine::checkMatchedGems(const Cells& groupA, const Cells& groupB) {
    MiniGameBase::isValidating = true;
    restartHint();
    for (const Cells& group : {groupA, groupB}) {
        if (group.empty())
            continue;
        const Reward reward = rewardFor(group);
        reward.item == ITEM_NONE ? removeMatchedGems(group, ITEM_NONE) : makeItem(group, reward);
    }
    fallSoon();
}

// An item that has not fired stays, and so does a pivot just made into one, even if `cells` names
// it. Any other cell may appear only once, as its pointer is cleared.
void Engine::removeMatchedGems(const Cells& cells, int kind) {
    game.handleRightAnswer(cells, kind);
    for (const Cell cell : cells)
        if (!boardArr[cell]->hasBonusItem)
            gemPool.returnSprite(*std::exchange(boardArr[cell], nullptr));
    restartHint();
}

void Engine::fallSoon() {
    delayedCall(*this, DROP_SPEED, [this] { moveGemsDown(); });
}

void Engine::moveGemsDown() {
    for (const auto [from, to] : fallsOn(board())) {
        // The old cell must be cleared here, since `put` only writes the new one.
        put(*std::exchange(boardArr[from], nullptr), to);
        tween(*boardArr[to], DROP_SPEED).moveTo(to.position()).ease(linear);
    }
    Main::sfxManager.playSound("coliding");
    delayedCall(*this, DROP_SPEED, [this] { addGemsToMissing(); });
}

void Engine::addGemsToMissing() {
    for (const Cell cell : ALL_CELLS)
        if (!boardArr[cell])
            dropIn(cell, Gem::makeRandom(toShowGemTypes));
    // Queued items go first; runs are looked for once the queue is empty.
    if (!fireNextItem())
        checkChainReaction();
    MiniGameBase::isValidating = false;
}

// In the last pang, items made by chains are queued here, so the game hears of the end only when
// no run and no item is left.
void Engine::checkChainReaction() {
    if (const Cells group = firstGroup(board()); !group.empty())
        delayedCall(*this, CHAIN_DELAY, [this, group] { checkMatchedGems(group); });
    else if (!isLastPang)
        validate();
    else if (hasLastPang())
        fireNextItem();
    else
        game.lastPangComplete.send();
}

Gem& Engine::takeGem(int kind, Container& parent) {
    Gem& gem = *gemPool.getSprite();
    // Set before `addChild`, since joining the stage makes the piece take its kind's look.
    gem.gemType = kind;
    parent.addChild(gem);
    return gem;
}

void Engine::dropIn(Cell cell, int kind) {
    Gem& gem = takeGem(kind, *game.gemsContainer);
    put(gem, cell);
    gem.moveTo(cell.position() - Point{0, DROP_HEIGHT});
    tween(gem, DROP_SPEED).moveTo(cell.position()).ease(linear);
}

void Engine::put(Gem& gem, Cell cell) {
    boardArr[cell] = &gem;
    gem.cell = cell;
}

} // namespace zentavio::foodPang
