#pragma once

#include "game/comps/common/BonusPointSP.h"
#include "game/comps/foodPang/Blasts.h"
#include "game/comps/foodPang/Engine.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// The player swaps desserts into runs of three or more. Every removal is a right answer, and every swap that
/// goes back a wrong one. After time over the move under way finishes, and the items left fire: the last
/// pang.
class FoodPang : public MiniGameBase {
public:
    static constexpr float INIT_X = 6, INIT_Y = 330;
    static constexpr std::array SOUNDS{"bomb",     "create",  "fire",   "hammer",  "thunder",
                                       "coliding", "tornado", "noMore", "lastPang"};

    /// A cell's top left corner on the game.
    static constexpr Point cornerOf(foodPang::Cell cell) { return Point{INIT_X, INIT_Y} + cell.position(); }

    FoodPang();

    void resumeGame() override;

    // For the engine
    void handleRightAnswer(const foodPang::Cells& removed, int kind);
    void handleWrongAnswer() { ++wrongAnswers; }
    void showBonusPoint(foodPang::Cell item, int points);
    void playExplodEffect(const foodPang::Cells& area, int kind, foodPang::Cell item);
    Container* gemsContainer = nullptr;
    Signal<> lastPangComplete;

    foodPang::Engine engine{*this};

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override { engine.newLevel(); }
    void loop() override;
    void timeOverHandler() override;
    void showResult() override;
    void unitTestCompleteHandler() override;

    void playBursts(const foodPang::Cells& cells);
    void throwHammers(const foodPang::Cells& area, foodPang::Cell item);
    void shakeBoard();
    /// False while the board is busy.
    bool tryGameOverDrop();
    void afterLastPang(std::function<void()> handOver);

    SpritePool<foodPang::Bomb> bombEffectPool{this, 9};
    SpritePool<foodPang::Hammer> hammerEffectPool{this, 20};
    SpritePool<BonusPointSP> bonusPointPool{this, 3};
    foodPang::Volley *fireEffectSP = nullptr, *waveHSP = nullptr, *waveVSP = nullptr;
    Node* modal = nullptr; // takes every touch from time over on
    Animation shake;
    Lifetime timeOverWait;
};

} // namespace zentavio
