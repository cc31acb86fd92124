#pragma once

#include "engine/display/Container.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A row of items seen through a window. It can be dragged, and springs back from beyond its ends.
class HorizontalList : public Container {
public:
    /// `pitch` is the distance from the left edge of one item to that of the next.
    HorizontalList(Size size, float pitch);

    template <class Renderer, class... Args>
    Renderer& addItem(Args&&... args) {
        const float left = pitch * static_cast<float>(row.childList().size());
        return row.addAt<Renderer>({left, 0}, std::forward<Args>(args)...);
    }

    Rect localBounds() const override { return Rect::of(size); }

private:
    void onTouch(const Touch& touch);
    float withinEnds(float offset) const;

    Size size;
    float pitch;
    Container& row = add<Container>();
    float grip = 0; // from the row's left edge to the finger
    Animation springBack;
};

} // namespace engine
