/*
 * Hooks into the player's frames and compares each one with what was remembered of the frame
 * before. The screen is judged first, since it needs hasUntouchedModal as the previous frame left
 * it, before watchPopUps overwrites it. The callback holds this object's address, so the Referee
 * must stay in place while the player runs frames.
 */
#include "soak/Referee.h"

#include "engine/Services.h"
#include "engine/display/Shapes.h"
#include "engine/ui/PopUpManager.h"
#include "soak/Soak.h"

#include <set>
#include <typeindex>

namespace support {

Referee::Referee(Player& player) : player(player) {
    player.onFrame = [this] {
        watchScreen();
        watchPopUps();
    };
}

void Referee::excuse() {
    excusedUntil = player.device.system.frames + STEPS_PER_SECOND;
}

void Referee::watchScreen() {
    if (navigator && navigator->activeScreenId() != screen)
        require(!hasUntouchedModal || player.device.system.frames <= excusedUntil,
                "\"" + screen + "\" was left from under a modal pop-up");
    if (ScreenNavigator* found = navigator ? navigator.get() : find<ScreenNavigator>()) {
        navigator = *found;
        screen = found->activeScreenId();
    }
}

void Referee::watchPopUps() {
    std::set<std::type_index> kinds;
    Node* topmost = nullptr;
    bool isModal = false;
    for (Node* layer : popUps().childList()) {
        if (dynamic_cast<Quad*>(layer)) {
            isModal = true; // this is its overlay
            continue;
        }
        // The second of a kind fails to enter the set, which trips the check.
        require(kinds.emplace(typeid(*layer)).second, "a pop-up stands on another of its kind on " + screen);
        topmost = layer;
    }
    // The touch is remembered beyond this frame, so a pop-up touched once keeps counting as
    // touched while it is topmost.
    if (topmost && isTouched(*topmost))
        touchedModal = *topmost;
    hasUntouchedModal = isModal && topmost != touchedModal.get();
}

} // namespace support
