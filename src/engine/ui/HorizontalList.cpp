/*
 * Drags a row inside a masked window: a touch stores its grip on the row, moves shift it, and the
 * end of the touch starts a tween back within the ends.
 */
#include "engine/ui/HorizontalList.h"

#include <algorithm>

namespace engine {

HorizontalList::HorizontalList(Size size, float pitch) : size(size), pitch(pitch) {
    mask = Rect::of(size);
    touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
}

float HorizontalList::withinEnds(float offset) const {
    // A window 400 wide over a row of 1000 allows -600 to 0. A row shorter than the window stays
    // at 0; without `std::min` the lower bound would exceed the upper.
    return std::clamp(offset, std::min(0.0F, size.width - row.localBounds().right()), 0.0F);
}

void HorizontalList::onTouch(const Touch& touch) {
    constexpr float GIVE = 0.33F; // how far the row follows a finger beyond its ends
    const float finger = stageToLocal(touch.position).x;
    if (touch.phase == TouchPhase::Began) {
        // A spring still running would go on moving `row.x` against the finger.
        springBack.kill();
        grip = finger - row.x;
    } else if (touch.isOver()) {
        springBack = tween(row, 0.3s).to(&Node::x, withinEnds(row.x));
    } else {
        const float wanted = finger - grip;
        // Dragged 30 past the left end, the row shows 9.9 of it.
        row.x = withinEnds(wanted) + (wanted - withinEnds(wanted)) * GIVE;
    }
}

} // namespace engine
