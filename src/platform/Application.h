#pragma once

namespace platform {

constexpr int STEPS_PER_SECOND = 60;

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    int finger; // the mouse is one finger, and moves only while its button is down
    float x, y; // screen pixels; a press beside the screen lies outside its size
};

/// The program as the device's frame loop sees it.
class Application {
public:
    virtual ~Application() = default;
    virtual void onPointer(const PointerEvent& event) = 0;
    virtual void onBackButton() = 0;
    virtual void onDeactivate() = 0;
    virtual void onActivate() = 0;
    virtual void onResize() = 0;
    /// The window has lost what it showed: the next `draw` must present even if nothing changed.
    virtual void onExpose() = 0;
    /// How often a second the loop should call `step`: `STEPS_PER_SECOND`, or fewer in the background.
    virtual int frameRate() const = 0;
    virtual void step() = 0;
    /// Presents the picture, unless it is the one already shown.
    virtual void draw() = 0;
};

} // namespace platform
