#include "Patches.h"

#include "Support.h"

#include <algorithm>

namespace bake {
namespace {

// Finer cuts would save a little more memory, but each patch is a quad to draw.
constexpr int CELL_SIDE = 48;
// A board's tiles stay whole: on a turned board, pinholes open where their cuts do not meet.
constexpr int LONGEST_UNCUT_SIDE = 192;

Bitmap cutWithBorder(const Bitmap& sprite, Box box) {
    constexpr int BORDER = Patch::BORDER;
    return sprite.cut({box.x - BORDER, box.y - BORDER, box.width + 2 * BORDER, box.height + 2 * BORDER});
}

Patch patchOf(Box place, const Bitmap& bitmap) {
    return {place, bitmap, fingerprint(bitmap.bytes()) + 'w' + std::to_string(bitmap.width)};
}

// One column will do if all are alike, and likewise one row.
Bitmap withoutRepeats(const Bitmap& cell) {
    constexpr int LINE = 1 + 2 * Patch::BORDER;
    const auto staysWhenMoved = [&](int x, int y) {
        return cell.cut({x, y, cell.width, cell.height}).bytes() == cell.bytes();
    };
    return cell.cut(
        {0, 0, staysWhenMoved(1, 0) ? LINE : cell.width, staysWhenMoved(0, 1) ? LINE : cell.height});
}

} // namespace

std::vector<Patch> asOnePatch(Bitmap sprite) {
    sprite.straighten();
    const Box whole{0, 0, sprite.width, sprite.height};
    return {patchOf(whole, cutWithBorder(sprite, whole))};
}

std::vector<Patch> cutIntoPatches(Bitmap sprite) {
    if (std::max(sprite.width, sprite.height) <= LONGEST_UNCUT_SIDE)
        return asOnePatch(std::move(sprite));
    sprite.straighten();
    std::vector<Patch> patches;
    for (int y = 0; y < sprite.height; y += CELL_SIDE)
        for (int x = 0; x < sprite.width; x += CELL_SIDE) {
            const Box place{x, y, std::min(CELL_SIDE, sprite.width - x),
                            std::min(CELL_SIDE, sprite.height - y)};
            const Bitmap cell = cutWithBorder(sprite, place);
            if (std::ranges::any_of(cell.pixels, &Pixel::alpha))
                patches.push_back(patchOf(place, withoutRepeats(cell)));
        }
    return patches;
}

} // namespace bake
