/*
 * Recognises a straight horizontal or vertical swipe from a node's touches. A touch sets `start`
 * when it begins, and each later event is measured from there until a swipe is found or the touch
 * is over. One touch thus gives at most one swipe, reported while the finger may still be down.
 */
#include "engine/input/SwipeRecognizer.h"

#include <cmath>

namespace engine {
namespace {

constexpr float MIN_DISTANCE = 22;
constexpr float MAX_STRAY = toRadians(40);

std::optional<Point> asSwipe(Point offset) {
    if (offset.length() < MIN_DISTANCE)
        return {};
    // Taking absolute values folds all directions into 0 to 90 degrees. An offset of (30, 20) lies
    // at about 34 and becomes (30, 0); (20, 20) lies at 45, between the two bands, and is no swipe
    // yet.
    const float fromHorizontal = std::atan2(std::abs(offset.y), std::abs(offset.x));
    if (fromHorizontal <= MAX_STRAY)
        return Point{offset.x, 0};
    if (fromHorizontal >= PI / 2 - MAX_STRAY)
        return Point{0, offset.y};
    return {};
}

} // namespace

SwipeRecognizer::SwipeRecognizer(Node& node) {
    endWith(node);
    node.touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
}

void SwipeRecognizer::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        start = touch.position;
    // A cancelled touch ends silently, with neither signal sent.
    if (touch.phase == TouchPhase::Cancelled)
        start.reset();
    if (!start)
        return;
    if (const auto swipe = asSwipe(touch.position - *start)) {
        // Cleared before sending, so that further movement of the same touch is ignored.
        start.reset();
        swiped.send(*swipe);
    } else if (touch.phase == TouchPhase::Ended) {
        start.reset();
        rejected.send();
    }
}

} // namespace engine
