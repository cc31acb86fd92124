/*
 * Reads mouse presses and the pointer's place straight from X11, by way of SDL's window system
 * events. Under another window system both readers return nothing.
 */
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

std::optional<SDL_Point> pointerIn(SDL_Window& window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of `info` the caller was built with, so it must
    // be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    SDL_Point place{};
    unsigned buttons = 0;
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &place.x,
                       &place.y, &buttons))
        return std::nullopt;
    return place;
}

} // namespace desktop
