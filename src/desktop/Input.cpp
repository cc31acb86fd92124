/*
 * Sorts SDL events by kind, brings mouse and touch places to window pixels, and passes them
 * through one exit that shifts them to the screen's area. A mouse press is tracked from Down to
 * Up, and what does not fit that order is dropped. Losing the focus during a press forgets it and
 * starts a watch for presses that SDL misses. The application hears of activity only when it
 * changes.
 */
#include "desktop/Input.h"

#include "desktop/MissedPress.h"
#include "desktop/SdlScreen.h"

#include <SDL_events.h>

#include <climits>
#include <utility>

namespace desktop {

namespace {

constexpr int MOUSE_FINGER = 0;

} // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        // A held key repeats, but goes back only once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
            setActive(true);
            application.onBackButton();
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                        placeOf(event.button.x, event.button.y));
        return;
    case SDL_SYSWMEVENT:
        // Takes the same path as an ordinary press, so it is dropped if the button already counts
        // as down.
        if (const auto press = missedPressIn(event.syswm))
            handleMouse(Phase::Down, 0, *press);
        return;
    case SDL_MOUSEMOTION:
        return handleMouse(Phase::Move, event.motion.which, placeOf(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
        return handleFinger(Phase::Down, event);
    case SDL_FINGERMOTION:
        return handleFinger(Phase::Move, event);
    case SDL_FINGERUP:
        return handleFinger(Phase::Up, event);
    default:
        return;
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The application gets no Up for this press, only the deactivation below.
        if (std::exchange(isMouseDown, false)) { // its release may never be heard of
            watchForMissedPress(true);
            isPlaceStale = true;
        }
        return setActive(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        application.onResize();
        return application.onExpose();
    case SDL_WINDOWEVENT_EXPOSED:
        return application.onExpose();
    default:
        return;
    }
}

SDL_Point Input::placeOf(int x, int y) {
    if (!isPlaceStale)
        return {x, y};
    // If SDL says 10, 10 while the pointer is at 300, 200, the latter is used and the doubt
    // remains until SDL reports the same. Without a reading, SDL's place is taken and the doubt
    // ends.
    const SDL_Point real = screen.pointer().value_or(SDL_Point{x, y});
    isPlaceStale = real.x != x || real.y != y; // until SDL has caught up
    return real;
}

void Input::handleMouse(Phase phase, unsigned device, SDL_Point place) {
    const bool isEchoOfTouch = device == SDL_TOUCH_MOUSEID;
    // Drops a second Down, and any Up or Move while the button is not down, so mere hovering never
    // reaches the application.
    if (isEchoOfTouch || isMouseDown == (phase == Phase::Down))
        return;
    isMouseDown = phase != Phase::Up;
    watchForMissedPress(false);
    // Mouse places come in points: 100 at a density of 2 is pixel 200.
    const float density = screen.pixelsPerPoint();
    send({phase, MOUSE_FINGER, static_cast<float>(place.x) * density, static_cast<float>(place.y) * density});
}

void Input::handleFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const bool isEchoOfMouse = touch.touchId == SDL_MOUSE_TOUCHID;
    if (isEchoOfMouse)
        return;
    // Touches get 1 to INT_MAX, so they never collide with the mouse's 0 or overflow. The unsigned
    // cast keeps a negative id from giving a negative remainder.
    const int finger = MOUSE_FINGER + 1 + static_cast<int>(static_cast<Uint64>(touch.fingerId) % INT_MAX);
    const auto [width, height] = screen.windowSize();
    // SDL gives touches as fractions of the window: 0.5 of 1920 pixels is 960.
    send({phase, finger, touch.x * static_cast<float>(width), touch.y * static_cast<float>(height)});
}

/// From the window's pixels to the screen's.
void Input::send(platform::PointerEvent event) {
    const platform::PixelRect area = screen.area();
    event.x -= static_cast<float>(area.x);
    event.y -= static_cast<float>(area.y);
    if (event.phase == Phase::Down) // whoever presses is back, whether or not the focus follows
        setActive(true);
    application.onPointer(event);
}

void Input::setActive(bool active) {
    if (active == isActive)
        return;
    isActive = active;
    if (active)
        application.onActivate();
    else
        application.onDeactivate();
}

} // namespace desktop
