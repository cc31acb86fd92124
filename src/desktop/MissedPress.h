#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <optional>

namespace desktop {

// When the focus goes while the button is down, X11 gives the release to another window. SDL then takes the
// button to be down still, and drops the next press. That one has to be read from X11's own events. Until the
// pointer moves inside the window again, SDL's idea of where it is may also stay where it left.

void watchForMissedPress(bool isWanted);
/// Where the left button went down, if that is what the event says.
std::optional<SDL_Point> missedPressIn(const SDL_SysWMEvent& event);
/// Where the pointer is now in the window, as X11 knows it; nothing elsewhere.
std::optional<SDL_Point> pointerIn(SDL_Window& window);

} // namespace desktop
