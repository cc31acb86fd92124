/*
 * Lays out textured rectangles: whole, repeated, or cut into slices. Each `paint` works in the
 * node's own units and hands the draw list pairs of source and target rectangles, while `state`
 * carries the transform, tint and clip. The layout is worked out from `size` at every paint, so
 * `size` can change between frames with nothing to rebuild.
 */
#include "engine/display/Image.h"

#include "engine/display/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The four edges of three slices that span `length`. The ends shrink when there is no room for them.
std::array<float, 4> sliceEdges(float first, float last, float length) {
    // Ends of 10 and 30 in a length of 20 give a `fit` of 0.5 and the edges 0, 5, 5, 20: the
    // middle vanishes and the ends meet without overlapping.
    const float fit = first + last > length && length >= 0 ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

} // namespace

// Overwrites any `size` set before, so a different size has to be set after this call.
void Image::setTexture(const Texture& texture) {
    picture = texture;
    size = texture.size();
}

void Image::paint(DrawList& list, const DrawState& state) const {
    list.addImage(state, picture, localBounds());
}

void TiledImage::paint(DrawList& list, const DrawState& state) const {
    const Rect whole = Rect::of(texture().size());
    // A tile without width or height would never move the loops on.
    if (whole.isEmpty())
        return;
    for (Rect tile = whole; tile.y < size.height; tile.y += tile.height)
        for (tile.x = 0; tile.x < size.width; tile.x += tile.width) {
            // Tiles at the far edges are cropped, not squeezed: a texture 100 wide over 250 ends
            // with a tile that shows its left 50.
            const Rect shown = tile.intersection(localBounds());
            list.addImage(state, texture(), Rect::of(shown.size()), shown);
        }
}

void Scale9Image::paint(DrawList& list, const DrawState& state) const {
    const Size whole = texture().size();
    const float right = whole.width - centre.right();
    const float bottom = whole.height - centre.bottom();
    const auto fromX = sliceEdges(centre.x, right, whole.width);
    const auto fromY = sliceEdges(centre.y, bottom, whole.height);
    const auto toX = sliceEdges(centre.x, right, size.width);
    const auto toY = sliceEdges(centre.y, bottom, size.height);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            list.addImage(state, texture(),
                          Rect::around({fromX[col], fromY[row]}, {fromX[col + 1], fromY[row + 1]}),
                          Rect::around({toX[col], toY[row]}, {toX[col + 1], toY[row + 1]}));
}

// The centre spans the whole of the other axis, so the margins there are zero and the outer slices
// on that axis have no area.
Scale3Image::Scale3Image(const Texture& texture, float first, float middle, Axis axis)
    : Scale9Image(texture, axis == HORIZONTAL ? Rect{first, 0, middle, texture.size().height}
                                              : Rect{0, first, texture.size().width, middle}) {}

} // namespace engine
