/*
 * Deals a board of cards, turns the shown ones over for a second, and then checks the cards the
 * player opens two by two. Turns are asked for by raising a card's toRoateCnt, and loop gives the
 * cards their frame before the base class gets its own. openedCards keeps the order of opening, so
 * an even size means that a pair is complete. After a wrong answer canTouch shuts out touches for
 * half a second, on top of isValidating.
 */
#include "game/miniGames/memoryGames/FindingSameCards.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/comps/findingSameCards/Deal.h"

namespace zentavio {

using namespace findingSameCards;

namespace {

constexpr int COLUMNS = 3;
constexpr float GAP = 19;

// Place 5 is row 1, column 2: its x is two card widths plus 38, its y one card height plus 19,
// both counted from the board's origin.
Point centreOf(int place) {
    const int row = place / COLUMNS;
    return {(FlippingCard::SIZE.width + GAP) * static_cast<float>(place % COLUMNS),
            (FlippingCard::SIZE.height + GAP) * static_cast<float>(row)};
}

} // namespace

FindingSameCards::FindingSameCards() {
    timeBonusUnit = 30;
    isPlayedBySliding = true;
}

void FindingSameCards::initializeGame() {
    bg->addBgImage(gameTexture("bg3"), 1);
    board = &addAt<Container>({130, 395});
    board->touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
    const Texture sheet = Texture::fromBitmap("cards", *dynamicBMD);
    // The order of creation ties cards[place] to deal.cards[place] in each later deal.
    for (int place = 0; place < NUM_CARDS; ++place)
        cards.push_back(&board->addAt<FlippingCard>(centreOf(place), sheet));
    setDisplayOrder();
}

void FindingSameCards::makeNextQuiz() {
    const Deal deal = makeDeal(level, rng());
    pairsToFind = deal.pairs;
    openedCards.clear();
    for (int place = 0; place < NUM_CARDS; ++place) {
        cards[place]->forceToFront();
        cards[place]->updataBackSide(deal.cards[place].type, deal.cards[place].isShown);
    }
    turnShownCards();
    turnBack.kill(); // the last deal may have ended during its preview
    turnBack = delayedCall(*this, 1s, [this] { turnShownCards(); });
}

void FindingSameCards::turnShownCards() {
    for (FlippingCard* card : cards)
        if (card->isRightAnswer)
            ++card->toRoateCnt;
}

void FindingSameCards::loop() {
    for (FlippingCard* card : cards)
        card->loop();
    MiniGameBase::loop();
}

void FindingSameCards::onTouch(const Touch& touch) {
    if (!canTouch || isValidating || touch.isOver())
        return;
    auto* card = dynamic_cast<FlippingCard*>(board->hitTest(touch.position));
    // A slide reports many moves over one card, and those after the first must not open it again.
    if (!card || (touch.phase == TouchPhase::Moved && card == lastTouched))
        return;
    lastTouched = card;
    if (std::ranges::find(openedCards, card) == openedCards.end())
        open(*card);
}

// A card outside the shown pairs is wrong at once. The others join the list: the third waits for a
// partner, and the fourth is compared with the entry at index 2.
void FindingSameCards::open(FlippingCard& card) {
    ++card.toRoateCnt;
    Main::sfxManager.playSound("correct2");
    playPang(*board, card.position(), 1.2F);
    if (!card.isRightAnswer)
        return signal.send(GameEvent::WRONG_ANSWER);

    openedCards.push_back(&card);
    if (openedCards.size() % 2 == 1)
        return;
    if (card.answer != openedCards[openedCards.size() - 2]->answer)
        signal.send(GameEvent::WRONG_ANSWER);
    else if (--pairsToFind == 0)
        signal.send(GameEvent::RIGHT_ANSWER);
    else
        scorePair();
}

void FindingSameCards::scorePair() {
    scorePartialStep();
    offerStepBonus(AT_ANY_TIME);
}

void FindingSameCards::wrongAnswerHandler() {
    MiniGameBase::wrongAnswerHandler();
    canTouch = false;
    delayedCall(*this, 0.5s, [this] { canTouch = true; });
}

} // namespace zentavio
