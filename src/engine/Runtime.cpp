/*
 * Makes the living `Runtime` reachable through free functions, which follow `current` unchecked
 * and so may be called only while one exists. `step` advances the clocks, opens the next waiting
 * dialog and frees removed nodes; `draw` presents the stage only if its batches differ from those
 * last shown or a redraw was demanded. Pointer positions are turned from window pixels into stage
 * coordinates before they reach the touch router.
 */
#include "engine/Runtime.h"

#include "engine/ui/DialogView.h"

#include <utility>

namespace engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime() {
    return *current;
}

platform::Device& device() {
    return current->device;
}

Random& rng() {
    return current->random;
}

void warn(const std::string& message) {
    current->device.system.warn(message);
}

void cancelTouch() {
    current->touches.cancel();
}

bool isTouched(const Node& node) {
    return current->touches.isOn(node);
}

Runtime::Runtime(platform::Device& device, Size stageSize)
    : device(device),
      stageSize(stageSize),
      random(device.system.randomSeed()),
      root(stage.add<Container>()),
      popUps(stage.add<PopUpManager>()),
      viewportRect(Rect::of(stageSize)) {
    // Set before `enterStage`, so that nodes hearing of the stage can already use the services.
    current = this;
    stage.enterStage();
}

Runtime::~Runtime() {
    // Quitting is no way of leaving a screen: nodes are freed without hearing that they left the stage.
    stage.dropChildren();
    freeRemoved();
    current = nullptr;
}

void Runtime::setViewport(const Rect& pixels) {
    viewportRect = pixels;
    invalidate();
}

Matrix Runtime::stageToWindow() const {
    const Rect& view = viewportRect;
    return {view.width / stageSize.width, 0, 0, view.height / stageSize.height, view.x, view.y};
}

void Runtime::onPointer(const platform::PointerEvent& event) {
    const Point position = stageToWindow().inverted().apply({event.x, event.y});
    // Only the start of a touch is turned away. Later phases pass wherever they are, so that a
    // touch begun on the stage can end outside it.
    const bool beginsOutside =
        event.phase == platform::PointerEvent::Phase::Down && !Rect::of(stageSize).contains(position);
    if (running && !beginsOutside)
        touches.route(event.phase, event.finger, position);
}

void Runtime::onBackButton() {
    if (!running)
        return;
    // A dialog that still waits in the queue swallows the press, which otherwise would reach the
    // game behind it.
    if (dialog)
        dialog->dismiss();
    else if (device.dialogs.empty())
        backButton.send();
}

void Runtime::setRunning(bool isRunning) {
    running = isRunning;
    if (!running)
        touches.cancel();
}

void Runtime::step() {
    wallClock.send(device.system.uptime());
    if (running) {
        animator.step();
        animationClock.send();
        showNextDialog();
    }
    freeRemoved();
}

void Runtime::showNextDialog() {
    if (dialog || device.dialogs.empty())
        return;
    touches.cancel();
    dialog = stage.add<DialogView>(std::move(device.dialogs.front()), stageSize);
    device.dialogs.pop_front();
}

void Runtime::freeRemoved() {
    // A node's destructor may hand over further nodes through `freeLater`. `exchange` empties the
    // member before the old nodes die, so these land in a fresh vector and the loop frees them
    // next.
    while (!removed.empty())
        std::exchange(removed, {});
}

void Runtime::draw() {
    const Matrix toWindow = stageToWindow();
    drawList.begin({toWindow.a, toWindow.d});
    stage.draw(drawList, {.matrix = toWindow, .clip = viewportRect});
    drawList.finish();
    if (!mustPresent && drawList.batches() == shown.batches())
        return;
    device.screen.present(drawList.batches());
    // What was just presented becomes the list that the next frame is compared with.
    std::swap(drawList, shown);
    mustPresent = false;
}

} // namespace engine
