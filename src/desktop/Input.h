#pragma once

#include "platform/Application.h"

union SDL_Event;
struct SDL_Point;
struct SDL_WindowEvent;

namespace desktop {

class SdlScreen;

/// Turns SDL's events into the application's.
class Input {
public:
    Input(platform::Application& application, const SdlScreen& screen)
        : application{application}, screen{screen} {}

    void handle(const SDL_Event& event);

private:
    using Phase = platform::PointerEvent::Phase;

    void handleWindow(const SDL_WindowEvent& event);
    /// Where SDL says the mouse is, or where it really is while SDL is behind.
    SDL_Point placeOf(int x, int y);
    void handleMouse(Phase phase, unsigned device, SDL_Point place);
    void handleFinger(Phase phase, const SDL_Event& event);
    void send(platform::PointerEvent event);
    void setActive(bool active);

    platform::Application& application;
    const SdlScreen& screen;
    bool isActive = true; // even without the focus: where there is no window manager it may never come
    bool isMouseDown = false;
    bool isPlaceStale = false; // SDL's place of the pointer, after a release that it never heard of
};

} // namespace desktop
