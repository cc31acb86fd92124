#pragma once

#include "engine/display/Node.h"
#include "platform/Application.h"

namespace engine {

/// Turns pointer events into touches, which bubble from the node they began on up to the stage.
class TouchRouter {
public:
    explicit TouchRouter(Node& stage) : stage(stage) {}

    void route(platform::PointerEvent::Phase phase, int finger, Point position);
    void cancel() { finish(TouchPhase::Cancelled); }

private:
    void send(TouchPhase phase);
    void finish(TouchPhase phase);

    Node& stage;
    Ref<Node> target;
    int activeFinger = 0;
    Point lastPosition;
};

} // namespace engine
