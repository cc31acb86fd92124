#pragma once

#include "engine/Services.h"
#include "engine/display/Container.h"
#include "engine/display/DrawList.h"
#include "engine/input/TouchRouter.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/Animator.h"
#include "engine/ui/PopUpManager.h"

namespace engine {

/// The engine as a whole: the stage, the clocks and the order of one frame. Only one lives at a time, and
/// every node must be gone before it.
class Runtime {
public:
    Runtime(platform::Device& device, Size stageSize);
    ~Runtime();

    /// Where in the window the stage is drawn, in pixels.
    void setViewport(const Rect& pixels);
    const Rect& viewport() const { return viewportRect; }

    void onPointer(const platform::PointerEvent& event);
    /// Answers the dialog in view, or else sends `backButton`.
    void onBackButton();
    /// While stopped, only the wall clock runs and no touch is taken.
    void setRunning(bool running);
    bool isRunning() const { return running; }

    void step();
    void draw();
    /// Makes the next `draw` present even if nothing has changed.
    void invalidate() { mustPresent = true; }

    /// Keeps a removed node until the end of the frame, since one of its own callbacks may be running.
    void freeLater(std::unique_ptr<Node> node) { removed.push_back(std::move(node)); }

    platform::Device& device;
    const Size stageSize;
    Random random;
    FontLibrary fonts;
    Animator animator;
    Signal<> animationClock;
    Signal<std::int64_t> wallClock;
    Signal<> backButton;

    Container stage;
    Container& root;      // the game's own tree
    PopUpManager& popUps; // above it, and under the dialogs
    TouchRouter touches{stage};

private:
    Matrix stageToWindow() const;
    void showNextDialog();
    void freeRemoved();

    Ref<class DialogView> dialog;
    Rect viewportRect;
    DrawList drawList, shown;
    bool mustPresent = true;
    bool running = true;
    std::vector<std::unique_ptr<Node>> removed;
};

Runtime& runtime();

} // namespace engine
