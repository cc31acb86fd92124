#include "engine/input/TouchRouter.h"

#include "engine/display/Container.h"

namespace engine {

void TouchRouter::route(platform::PointerEvent::Phase phase, int finger, Point position) {
    using enum platform::PointerEvent::Phase;
    if (phase == Down) {
        finish(TouchPhase::Ended);
        activeFinger = finger;
        if (Node* hit = stage.hitTest(position))
            target = *hit;
    }
    if (finger != activeFinger)
        return;
    lastPosition = position;
    if (phase == Up)
        finish(TouchPhase::Ended);
    else
        send(phase == Down ? TouchPhase::Began : TouchPhase::Moved);
}

void TouchRouter::finish(TouchPhase phase) {
    send(phase);
    target = {};
}

void TouchRouter::send(TouchPhase phase) {
    if (!target || !target->isOnStage())
        return;
    // The way up is fixed first, since a listener may move or remove any node on it.
    std::vector<Ref<Node>> way;
    for (Node* node = target.get(); node; node = node->parent())
        way.emplace_back(*node);
    const Touch touch{phase, lastPosition, *target};
    for (const Ref<Node>& node : way)
        if (node)
            node->touched.send(touch);
}

} // namespace engine
