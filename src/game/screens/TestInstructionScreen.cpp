/*
 * Picks a random game from the field at toTestFiedInex and leaves the choice in Config, where
 * MiniGameScreen finds it. The instructions and the ring of fields are then built from that
 * choice, and the ring's current button starts the game.
 */
#include "game/screens/TestInstructionScreen.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/comps/common/MenuClips.h"
#include "game/comps/common/menus/FieldRing.h"
#include "game/comps/common/menus/InstructionFrame.h"

namespace zentavio {

TestInstructionScreen::TestInstructionScreen() : MenuScreen(HardwareBack::Everywhere) {
    // The field must be set first, since the next two lines read it back. The index must lie
    // within FIELDS_ARR.
    Config::sltField = Zentavio::FIELDS_ARR.at(toTestFiedInex);
    Config::sltGame = rng().pick(Zentavio::userData.gamesOf(Config::sltField)).id;
    const Catalogue::Game& game =
        *Config::instructionXML.field(Zentavio::userData.language, Config::sltField).game(Config::sltGame);

    const InstructionFrame::Layout layout{{600, 380}, 1, {304, 92, 266, 250}, HAlign::Left};
    addAt<InstructionFrame>({20, 128}, layout).show(game.id, game.name, game.message, game.fps);
    addProgress();
}

void TestInstructionScreen::addProgress() {
    auto& ring = addAt<FieldRing>({320, 866});
    // With index 2, buttons 0 and 1 are shown as done, button 2 can be pressed, and the later ones
    // stay hidden.
    for (int field = 0; field < std::ssize(ring.buttons); ++field) {
        ring.buttons[field]->setEnabled(field == toTestFiedInex);
        ring.buttons[field]->visible = field <= toTestFiedInex;
        if (field < toTestFiedInex)
            ring.markDone(field);
    }
    Button& current = *ring.buttons[toTestFiedInex];
    // The finger takes no touches, so it cannot block the button it points at.
    ring.addCentered<FingerMC>(current.position() - Point{0, 88}).touchable = false;
    current.triggered.connect(*this, [this] {
        Main::sfxManager.playSound("cowbell");
        dispatchEvent(GameEvent::MINI_GAME_SELECTED);
    });
}

void TestInstructionScreen::onRemovedFromStage() {
    Main::sfxManager.stopAllSounds();
}

} // namespace zentavio
