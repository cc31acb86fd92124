#include "engine/input/TouchRouter.h"

#include "engine/display/Container.h"

#include <utility>

namespace engine {

void TouchRouter::route(platform::PointerEvent::Phase phase, int finger, Point position) {
    using enum platform::PointerEvent::Phase;
    if (phase == Down) {
        finish(TouchPhase::Ended);
        activeFinger = finger;
        aimAt(stage.hitTest(position));
    }
    if (finger != activeFinger)
        return;
    lastPosition = position;
    if (phase == Up)
        finish(TouchPhase::Ended);
    else
        send(phase == Down ? TouchPhase::Began : TouchPhase::Moved, target.get());
}

void TouchRouter::aimAt(Node* node) {
    if (!node)
        return;
    target = *node;
    watch.end();
    watch = node->removedFromStage.connect(*node, [this] { target = {}; });
}

void TouchRouter::finish(TouchPhase phase) {
    send(phase, std::exchange(target, {}).get()); // over before a listener can cancel it
}

void TouchRouter::send(TouchPhase phase, Node* origin) const {
    if (!origin)
        return;
    // The way up is fixed first, since a listener may move or remove any node on it.
    std::vector<Ref<Node>> way;
    for (Node* node = origin; node; node = node->parent())
        way.emplace_back(*node);
    const Touch touch{phase, lastPosition, *origin};
    for (const Ref<Node>& node : way)
        if (node)
            node->touched.send(touch);
}

} // namespace engine
