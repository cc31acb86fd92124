/*
 * Picks its points while the cards lie open and visits them once they are covered. A right answer
 * follows the order of pairedUp(), and a wrong one taps one covered card.
 */
#include "support/Bot.h"
#include "support/MemoryWatch.h"

namespace support {
namespace {

/// Taps the cards of one deal, and slides over those of the next.
class FindingSameCardsBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        if (!waitUntil([] { return !isMarkShowing() && !openCards().empty(); }))
            return;
        // Must be worked out now, because openCards() is empty by the time the taps begin.
        const std::vector<Point> moves = isRight ? pairedUp(openCards()) : std::vector{coveredCard()};
        if (!waitUntil([] { return openCards().empty(); }) || !think())
            return;
        player.press(moves.front());
        // A slide keeps one press down across all points; otherwise each point gets a press of its
        // own. The last release comes after the loop in both cases.
        for (std::size_t i = 1; i < moves.size(); ++i)
            slides ? player.moveTo(moves[i]) : player.release().press(moves[i]);
        player.release();
        slides = !slides;
    }

    bool slides = false;
};

const bool REGISTERED = registerBot<FindingSameCardsBot>("findingSameCards");

} // namespace
} // namespace support
