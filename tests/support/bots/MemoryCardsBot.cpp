/*
 * Remembers the picture on each card before tapping the start button, then compares the answer
 * tiles with the cards that have been covered. A right answer taps the matching tiles in turn, and
 * a wrong one taps the first that does not match.
 */
#include "game/comps/common/InBoxItem2.h"
#include "game/comps/memoryCards/Card.h"
#include "game/controls/PictureButtons.h"
#include "support/Bot.h"

namespace support {
namespace {

using namespace memoryCards;

class MemoryCardsBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        if (!waitUntil([] { return find<StartButtonRed>(); }) || !think())
            return;
        // Keyed by the card objects themselves, so they must be the same ones after the start;
        // at() throws for a card not seen before.
        std::map<Card*, std::string> remembered;
        for (Card* card : findAll<Card>())
            remembered[card] = picturesIn(card).back();
        player.tap(*find<StartButtonRed>());
        if (!waitForInput())
            return;

        std::vector<std::string> covered;
        for (Card* card : findAll<Card>())
            if (find<Qmark>(card))
                covered.push_back(remembered.at(card));
        for (InBoxItem2* tile : findAll<InBoxItem2>()) {
            if ((std::ranges::count(covered, picturesIn(tile).back()) > 0) != isRight)
                continue;
            player.tap(*tile);
            // A right tap may end the round, after which no more tiles are tapped.
            if (!isRight || isRoundOver())
                return;
        }
    }
};

const bool REGISTERED = registerBot<MemoryCardsBot>("memoryCards");

} // namespace
} // namespace support
