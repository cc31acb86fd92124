/*
 * Plays from notes taken while the moles are shown, and taps once validation is over. A right
 * answer taps each noted mole; a wrong one taps the first bomb, or an empty hole if no bomb was
 * seen.
 */
#include "game/comps/samePicture/PairDisplay.h"
#include "support/Bot.h"
#include "support/MemoryWatch.h"

namespace support {
namespace {

class CatchingMolesBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        MoleNotes notes;
        // Looks before it tests, so that the poll that ends the wait is noted too.
        const auto watchShow = [&notes] {
            notes.look();
            return !MiniGameBase::isValidating;
        };
        if (!waitUntil([] { return find<PairDisplay>(); }) || !waitUntil(watchShow) || !think())
            return;
        if (isRight)
            for (const Point hole : notes.moles)
                player.tap(hole);
        else
            player.tap(notes.bombs.empty() ? notes.emptyHole() : notes.bombs.front());
        waitUntil(isMarkShowing);
    }
};

const bool REGISTERED = registerBot<CatchingMolesBot>("catchingMoles");

} // namespace
} // namespace support
