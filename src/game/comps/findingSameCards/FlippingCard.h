#pragma once

#include "engine/display/Container.h"
#include "engine/display/Texture.h"
#include "game/Namespace.h"

namespace zentavio::findingSameCards {

/// A card that turns about its upright centre line, which goes through its origin. The perspective comes
/// from drawing each side as upright slices, each under its own affine transform.
class FlippingCard : public Container {
public:
    static constexpr Size SIZE{174, 134};
    static constexpr float SLICE_WIDTH = 5; // wider slices tear the bottom edge into steps

    /// `sheet` holds the cover and all pictures.
    explicit FlippingCard(Texture sheet);

    /// Gives the card another picture.
    void updataBackSide(int type, bool isShown = true);
    /// Cover up, at once.
    void forceToFront();
    /// One frame of turning.
    void loop();

    Rect localBounds() const override { return {-SIZE.width / 2, -SIZE.height / 2, SIZE.width, SIZE.height}; }

    int answer = -1;            // its picture type
    bool isRightAnswer = false; // it was shown in this deal
    int toRoateCnt = 0;         // half-turns still to make

private:
    /// Even when it stands on edge, a card is touched anywhere on its place.
    Node* hitTestLocal(Point local) override { return hitAsWhole(local); }
    void redraw();

    Texture sheet;
    int angle = 0; // degrees
    Container& coverSide = add<Container>();
    Container& pictureSide = add<Container>();
};

} // namespace zentavio::findingSameCards
