/*
 * Lays out a row of cards, covers some and uncovers them as their pictures are named. makeQuiz()
 * marks the cards, showQuestions() then covers the marked ones, and checkAnswer() clears one mark
 * for each right name. isSolved() reads these marks.
 */
#include "game/comps/memoryCards/CardsContainer.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio::memoryCards {

void CardsContainer::makeQuiz(const std::vector<std::string>& IDsArr, int qMakrs) {
    removeChildren();
    cardsArray.clear();
    const int count = static_cast<int>(IDsArr.size());
    // Cards are marked and found by name, so the names in IDsArr must differ.
    std::vector<std::string> qMarksArr;
    for (const int place : rng().distinct(qMakrs, count))
        qMarksArr.push_back(IDsArr[place]);
    for (int i = 0; i < count; ++i) {
        Card& card = *cardsArray.emplace_back(cardsPool.lendTo(*this));
        card.update(IDsArr[i], qMarksArr);
        card.x = (AnswerTile::SIZE.width + GAP) * static_cast<float>(i);
    }
    x = (Config::appWidth - width()) / 2;
}

void CardsContainer::showQuestions() {
    for (Card* card : cardsArray)
        if (card->hasQmark)
            card->showQmark();
}

void CardsContainer::checkAnswer(const std::string& id) {
    const auto found = std::ranges::find(cardsArray, id, &Card::id);
    if (found == cardsArray.end() || !(*found)->hasQmark)
        return signal.send(GameEvent::WRONG_ANSWER);
    Card& card = **found;
    MiniGameBase::playPang(*this, card.bounds().center());
    // Clears the mark before the signal goes out, so a listener that asks isSolved() finds this
    // card counted.
    card.hideQmark();
    signal.send(GameEvent::RIGHT_ANSWER);
}

} // namespace zentavio::memoryCards
