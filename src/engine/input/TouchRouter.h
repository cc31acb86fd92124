#pragma once

#include "engine/display/Node.h"
#include "platform/Application.h"

namespace engine {

/// Turns pointer events into touches, which bubble from the node they began on up to the stage. A touch is
/// lost when that node leaves the stage, so a pooled piece hears nothing of it in its next use.
class TouchRouter {
public:
    explicit TouchRouter(Node& stage) : stage(stage) {}

    void route(platform::PointerEvent::Phase phase, int finger, Point position);
    void cancel() { finish(TouchPhase::Cancelled); }
    bool isOn(const Node& node) const { return target && target->isWithin(node); }

private:
    void aimAt(Node* node);
    void send(TouchPhase phase, Node* origin) const;
    void finish(TouchPhase phase);

    Node& stage;
    Ref<Node> target;
    Lifetime watch; // of the target's leaving the stage
    int activeFinger = 0;
    Point lastPosition;
};

} // namespace engine
