#include "desktop/MissedPress.h"

#include <SDL_syswm.h>

namespace desktop {

void watchForMissedPress(bool isWanted) {
    SDL_EventState(SDL_SYSWMEVENT, isWanted ? SDL_ENABLE : SDL_DISABLE);
}

std::optional<SDL_Point> missedPressIn(const SDL_SysWMEvent& event) {
    const XEvent& native = event.msg->msg.x11.event;
    if (event.msg->subsystem != SDL_SYSWM_X11 || native.type != ButtonPress ||
        native.xbutton.button != Button1)
        return std::nullopt;
    return SDL_Point{native.xbutton.x, native.xbutton.y};
}

} // namespace desktop
