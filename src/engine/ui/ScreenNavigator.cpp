/*
 * Swaps screens by id. A screen's event goes through `dispatchEvent` to `follow`, which looks it
 * up in the active screen's map and calls `showScreen`.
 */
#include "engine/ui/ScreenNavigator.h"

#include "engine/Runtime.h"

namespace engine {

void Screen::dispatchEvent(std::string_view event) {
    if (auto* navigator = dynamic_cast<ScreenNavigator*>(parent()))
        navigator->follow(event);
}

ScreenNavigator::ScreenNavigator() {
    // One connection serves every screen, since the handler is looked up when the button is
    // pressed.
    runtime().backButton.connect(*this, [this] {
        if (active && active->backButtonHandler)
            active->backButtonHandler();
    });
}

void ScreenNavigator::showScreen(const std::string& id) {
    const auto entry = entries.find(id);
    // An unknown id leaves the present screen and its pop-ups as they are.
    if (entry == entries.end()) {
        warn("there is no screen \"" + id + "\"");
        return;
    }
    popUps().removeChildren();
    removeChildren();
    // Set before the screen is made and adopted, so an event sent from `onAddedToStage` is looked
    // up in the new screen's map.
    activeId = id;
    std::unique_ptr<Screen> screen = entry->second.make();
    active = screen.get();
    adopt(std::move(screen));
}

void ScreenNavigator::follow(std::string_view event) {
    const EventMap& events = entries.at(activeId).events;
    if (const auto next = events.find(event); next != events.end())
        showScreen(next->second);
}

} // namespace engine
