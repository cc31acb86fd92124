#include "game/comps/findingSameCards/FlippingCard.h"

#include "engine/display/Image.h"
#include "game/comps/findingSameCards/Deal.h"

#include <cmath>

namespace zentavio::findingSameCards {
namespace {

constexpr int FLIP_SPEED = 20; // degrees a frame
constexpr float FOCAL_LENGTH = 400;
constexpr Size SIZE = FlippingCard::SIZE;
constexpr float SLICE_WIDTH = FlippingCard::SLICE_WIDTH;

// The top left corners of the cover and of each type's picture on the sheet.
constexpr Point FRONT{2, 2};
constexpr std::array<Point, NUM_CARD_TYPES> PICTURES{{{2, 818},
                                                      {2, 682},
                                                      {2, 546},
                                                      {178, 410},
                                                      {2, 410},
                                                      {178, 274},
                                                      {2, 274},
                                                      {178, 138},
                                                      {2, 138},
                                                      {178, 2},
                                                      {178, 546}}};

Texture regionOf(const Texture& sheet, Point corner, std::string name) {
    return sheet.cut({corner.x, corner.y, SIZE.width, SIZE.height}, std::move(name));
}

/// Where the card's top edge is seen, `x` from its centre line. The bottom edge is its mirror image.
Point topEdgeAt(float x, float radians) {
    const float perspective = FOCAL_LENGTH / (FOCAL_LENGTH - std::sin(radians) * x);
    return Point{x * std::cos(radians), -SIZE.height / 2} * perspective;
}

void cutSlices(Container& side, const Texture& picture) {
    side.removeChildren();
    const int count = static_cast<int>(std::ceil(SIZE.width / SLICE_WIDTH));
    for (int i = 0; i < count; ++i) {
        // A slice reaches under the next one, so that no gap can open between them.
        const float width = i + 1 < count ? 2 * SLICE_WIDTH : SLICE_WIDTH;
        side.add<Image>(
            picture.cut({static_cast<float>(i) * SLICE_WIDTH, 0, width, SIZE.height}, picture.name()));
    }
}

} // namespace

FlippingCard::FlippingCard(Texture sheet) : sheet(std::move(sheet)) {
    cutSlices(coverSide, regionOf(this->sheet, FRONT, "front"));
    redraw();
}

void FlippingCard::updataBackSide(int type, bool isShown) {
    answer = type;
    isRightAnswer = isShown;
    cutSlices(pictureSide, regionOf(sheet, PICTURES.at(type), "card" + std::to_string(type)));
    redraw();
}

void FlippingCard::forceToFront() {
    toRoateCnt = 0;
    angle = 0;
    redraw();
}

void FlippingCard::loop() {
    if (toRoateCnt == 0)
        return;
    angle = (angle + FLIP_SPEED) % 360;
    if (angle % 180 == 0)
        --toRoateCnt;
    redraw();
}

void FlippingCard::redraw() {
    const float radians = toRadians(static_cast<float>(angle));
    coverSide.visible = std::cos(radians) >= 0;
    pictureSide.visible = !coverSide.visible;

    // The picture is on the card's back, so it is laid out from the other edge to read unmirrored.
    const float direction = coverSide.visible ? 1 : -1;
    float x = -direction * SIZE.width / 2;
    for (Node* slice : (coverSide.visible ? coverSide : pictureSide).childList()) {
        const Point topLeft = topEdgeAt(x, radians);
        x += direction * SLICE_WIDTH;
        const Point across = (topEdgeAt(x, radians) - topLeft) * (1 / SLICE_WIDTH);
        slice->freeTransform =
            Matrix{across.x, across.y, 0, -2 * topLeft.y / SIZE.height, topLeft.x, topLeft.y};
    }
}

} // namespace zentavio::findingSameCards
