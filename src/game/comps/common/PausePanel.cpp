/*
 * Stacks a button for each entry of a table under the pause title and reports the tapped one by
 * its name. A new choice needs just a new entry, as the loop derives its place, label and answer
 * from there.
 */
#include "game/comps/common/PausePanel.h"

#include "game/Main.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/controls/MultilanguageBrownButton.h"

namespace zentavio {
namespace {

struct Choice {
    const char* label;
    const char* answer;
};
// The order here is the order on the screen, with rows at 130, 228, 326 and 424.
constexpr std::array CHOICES{
    Choice{"resume_", GameEvent::RESUME_GAME}, Choice{"restart_", GameEvent::RESTART_GAME},
    Choice{"otherGame_", GameEvent::OTHER_GAMES}, Choice{"goHome_", GameEvent::GO_HOME}};
constexpr float FIRST_ROW = 130;
constexpr float ROW_PITCH = 98;

} // namespace

PausePanel::PausePanel() {
    const float middle = add<Image>(sharedTexture("popupFrame")).width() / 2;
    addCentered<Image>({middle, 10}, localizedTexture("pauseTitle_"));

    Point place{middle, FIRST_ROW};
    for (const auto& [label, answer] : CHOICES) {
        auto& button = addCentered<MultilanguageBrownButton>(place, "", label + Zentavio::userData.language,
                                                             "center", answer);
        // Test mode keeps the player from leaving for other games; the other choices stay open.
        // The check reads the button's name, so that must already hold the answer.
        button.setEnabled(button.name != GameEvent::OTHER_GAMES || Zentavio::gameMode != Zentavio::TEST_MODE);
        button.triggered.connect(*this, [this, &button] {
            Main::sfxManager.playSound("cowbell");
            // Sent before the removal, while the button that holds the name is still in the panel.
            signal.send(button.name);
            removeFromParent();
        });
        place.y += ROW_PITCH;
    }
}

} // namespace zentavio
