#pragma once

#include "engine/tween/Tween.h"
#include "game/SpritePool.h"
#include "game/comps/foodPang/Gem.h"

namespace zentavio {
class FoodPang;
}

namespace zentavio::foodPang {

/// Plays the rules of Board.h out with pieces and tweens. The game scores what it removes, and shows the
/// blasts.
///
/// A step starts with a swap or a tapped item, and goes round removal, fall and refill until no item is
/// queued and no run is left. Engine.cpp holds that round; EngineItems.cpp the items, the hint and the
/// refresh.
class Engine : public Owner {
public:
    static constexpr int POOL_SIZE = 69; // the board, and spares for the copies that fly in a merge

    explicit Engine(FoodPang& game);

    void newLevel();
    /// Replaces all pieces with those of a full board, which drop in.
    void setBoard(const Board& kinds);
    Board board() const;
    int spareGems() const { return gemPool.freeCount(); }

    /// Every frame of play.
    void loop();
    /// Forgets a swipe whose swap has not started.
    void dropQueuedSwipe();
    bool isRefreshing() const { return refreshing; }

    /// Queues the items on the board; false when there is none.
    bool hasLastPang();
    /// Fires them, and all that come of them. The game's `lastPangComplete` follows.
    void doLastPang();

    bool isLocked = false; // taps and swipes are ignored
    int toShowGemTypes = 6;

private:
    static constexpr Seconds DROP_SPEED = 0.25s, SWIPE_SPEED = 0.15s;
    static constexpr int HINT_TIC = 180; // frames

    void onGemSignal(std::optional<Cell> swipe, Gem& gem);
    void onTap(Gem& gem);
    void select(Gem* gem);
    void unlock();

    void swapGems(Cell from, Cell to);
    Timeline exchange(Cell a, Cell b);
    void onSwapComplete(Cell from, Cell to);
    void checkMatchedGems(const Cells& groupA, const Cells& groupB = {});
    void removeMatchedGems(const Cells& cells, int kind);
    void fallSoon();
    void moveGemsDown();
    void addGemsToMissing();
    void checkChainReaction();
    Gem& takeGem(int kind, Container& parent);
    void dropIn(Cell cell, int kind);
    void put(Gem& gem, Cell cell);

    void makeItem(const Cells& group, Reward reward);
    void onBonusItemTouched(Gem& item);
    void queueItemsIn(const Cells& cells);
    /// False when the queue is empty.
    bool fireNextItem();

    void checkHint();
    void restartHint();
    /// Ends a step.
    void validate();
    void refreshLogic1();
    void refreshLogic2();
    void refreshBoard();

    FoodPang& game;
    GemSignal gemSignal;
    SpritePool<Gem> gemPool;
    Grid<Gem*> boardArr{nullptr}; // the truth; the pieces' positions follow it through tweens
    Gem* touchedGem = nullptr;
    Gem* gemToSwap = nullptr; // at the next frame
    Cell swapDirection;
    std::vector<Gem*> toExplordItemsArr;
    int hintCnt = HINT_TIC;
    bool isLastPang = false;
    bool refreshing = false;
};

} // namespace zentavio::foodPang
