/*
 * Plays three memory games up to the short moments when cards are covered or turned, or moles and
 * bombs are shown, and pictures them under a single scene name.
 */
#include "game/controls/PictureButtons.h"
#include "shots/Studio.h"
#include "support/MemoryWatch.h"

namespace support {
namespace {

void shootCovers(Studio& studio) {
    Player& player = studio.start().startGame("memoryCards");
    Bot::forCurrentGame(player)->answerRight(9);
    player.wait(0.4s).tap(*find<StartButtonRed>()).wait(1.5s);
    studio.shoot("memoryCards_covered");
}

void shootTurn(Studio& studio) {
    Player& player = studio.start().startGame("findingSameCards").step(2);
    studio.shoot("findingSameCards_turning");
    player.step(4);
    studio.shoot("findingSameCards_turned");
}

void shootShow(Studio& studio) {
    Player& player = studio.start().startGame("catchingMoles");
    // Whether a show has bombs is left to the game, so rounds are played until one does. Without a
    // bomb, an empty hole is tapped and fresh notes are begun.
    for (;;) {
        MoleNotes notes;
        player.waitUntil([&notes] {
            notes.look();
            return !notes.moles.empty();
        });
        studio.shoot("catchingMoles_show");
        // Looks again on each check until validation is over, so the notes are complete before
        // they are used for tapping.
        player.waitUntil([&notes] {
            notes.look();
            return !MiniGameBase::isValidating;
        });
        if (!notes.bombs.empty()) {
            player.tap(notes.moles[0]).wait(0.5s).tap(notes.bombs[0]).wait(0.13s);
            return studio.shoot("catchingMoles_bomb");
        }
        player.tap(notes.emptyHole()).wait(1s);
    }
}

const bool REGISTERED = registerScene("memory", [](Studio& studio) {
    shootCovers(studio);
    shootTurn(studio);
    shootShow(studio);
});

} // namespace
} // namespace support
