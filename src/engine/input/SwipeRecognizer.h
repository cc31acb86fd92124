#pragma once

#include "engine/display/Node.h"

namespace engine {

/// Watches the touches of a node for swipes. Only distance counts, so that an unhurried mouse drag is one.
class SwipeRecognizer : public Owner {
public:
    explicit SwipeRecognizer(Node& node);

    /// At most once a touch, with the offset along the dominant axis; the other one is 0.
    Signal<Point> swiped;
    /// A touch has ended without a swipe.
    Signal<> rejected;

private:
    void onTouch(const Touch& touch);

    std::optional<Point> start; // while the touch may still become a swipe
};

} // namespace engine
