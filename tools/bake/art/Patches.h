#pragma once

#include "Bitmap.h"

namespace bake {

// A rectangle of a sprite, as it is stored on a page.
struct Patch {
    // Of the pixels that lie around it in the sprite, so that smooth sampling shows no seam.
    static constexpr int BORDER = 1;

    Box place;          // in the sprite's bitmap
    Bitmap bitmap;      // with its border, in straight alpha; stretched over `place` if it is smaller
    std::string digest; // equal for equal bitmaps
};

std::vector<Patch> asOnePatch(Bitmap sprite);
// Cuts a large sprite along a grid, at no loss: a cell that is clear is left out, one that is the same all
// the way across or down shrinks to a line, and one that other frames have too is then stored only once.
std::vector<Patch> cutIntoPatches(Bitmap sprite);

} // namespace bake
