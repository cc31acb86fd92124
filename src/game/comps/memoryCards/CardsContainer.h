#pragma once

#include "game/SpritePool.h"
#include "game/comps/memoryCards/Card.h"
#include "game/events/Signals.h"

namespace zentavio::memoryCards {

/// The row of cards to remember, centred on the stage.
class CardsContainer : public Container {
public:
    static constexpr float GAP = 20;

    /// One card for each picture, face up; `qMakrs` of them are chosen to be covered.
    void makeQuiz(const std::vector<std::string>& IDsArr, int qMakrs);
    void showQuestions();
    /// Uncovers the card with this picture, if there is a covered one, and sends the verdict.
    void checkAnswer(const std::string& id);
    bool isSolved() const { return std::ranges::none_of(cardsArray, &Card::hasQmark); }

    NameSignal signal;

private:
    SpritePool<Card> cardsPool{this, 3};
    std::vector<Card*> cardsArray;
};

} // namespace zentavio::memoryCards
