/*
 * Builds a picture piece and the cover that can lie over it. The cover is a child of its piece, so
 * it moves with it and is placed in the piece's own coordinates.
 */
#include "game/comps/blindedPicture/Block.h"

#include "engine/display/Shapes.h"
#include "game/Pictures.h"
#include "game/utils/AnimEffects.h"

namespace zentavio::blindedPicture {

QMark::QMark(Size size, Color bgColor) {
    add<Quad>(size, bgColor);
    mark = &addCentered<Image>(size.center(), sharedTexture("qMark"));
    mark->visible = false;
}

void QMark::start() {
    AnimEffects::blink(*mark);
}

Block::Block(const Texture& bmd, float screenSize) : img(add<Image>(bmd)) {
    img.size = {screenSize, screenSize};
}

void Block::setQmark() {
    // `hasQmark` is true from here on, although the cover is still invisible at scale 0 until the
    // delay ends.
    cover = addCentered<QMark>(img.size.center(), img.size);
    cover->setScale(0);
    tween(*cover, 0.2s).scaleTo(1).ease(linear).delay(1s);
}

} // namespace zentavio::blindedPicture
