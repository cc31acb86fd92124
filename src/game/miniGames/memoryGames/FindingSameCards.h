#pragma once

#include "game/comps/findingSameCards/FlippingCard.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// Some pairs of cards show their pictures for a second. The player opens just those, two by two.
class FindingSameCards : public MiniGameBase {
public:
    FindingSameCards();

private:
    using FlippingCard = findingSameCards::FlippingCard;

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;
    void loop() override;
    void wrongAnswerHandler() override;

    void turnShownCards();
    void onTouch(const Touch& touch);
    void open(FlippingCard& card);
    void scorePair();

    Container* board = nullptr;
    std::vector<FlippingCard*> cards;
    std::vector<FlippingCard*> openedCards; // the shown cards opened so far, in order
    FlippingCard* lastTouched = nullptr;
    int pairsToFind = 0;
    bool canTouch = true;
    Animation turnBack;
};

} // namespace zentavio
