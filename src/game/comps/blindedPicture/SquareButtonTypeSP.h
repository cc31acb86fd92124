/*
 * Shows a board piece on an answer button by sharing the piece's texture, and remembers which
 * piece it was, so that a tap can be judged against the board.
 */
#pragma once

#include "game/comps/blindedPicture/Block.h"
#include "game/controls/SquareButtons.h"

namespace zentavio::blindedPicture {

/// An answer tile, which shows one piece of the picture.
class SquareButtonTypeSP : public SquareButton {
public:
    SquareButtonTypeSP(Size size, float imgBound) : SquareButton(size), imgBound(imgBound) {}

    void drawExamImg(Block& piece) {
        block = piece;
        picture.setTexture(piece.img.texture());
        picture.size = {imgBound, imgBound};
        // Centred across, 4 units from the top: a 100-wide button with an 80-wide picture puts it
        // at x = 10.
        picture.moveTo({(size.width - imgBound) / 2, 4});
        picture.visible = true;
    }
    // Only hides the picture: `block` keeps its piece.
    void removeImage() { picture.visible = false; }

    Ref<Block> block;

private:
    float imgBound;
    Image& picture = add<Image>();
};

} // namespace zentavio::blindedPicture
