#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled, // the app went to the background, or a modal or a new question came: no tap is meant
};

/// There is one touch at a time: a second finger ends the first one's touch and takes over.
struct Touch {
    TouchPhase phase;
    Point position; // on the stage
    Node& target;   // what the touch began on

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace engine
