/*
 * Describes pictures as patches of a shared surface. Copies of a texture share one unchanging
 * region, and a cut makes a new region over the same surface, so no pixels are copied. Pasting
 * alters the surface itself and therefore shows in every texture whose patches cover that spot.
 */
#include "engine/display/Texture.h"

#include "engine/Runtime.h"

namespace engine {

// Trims `place` and moves `uv` in proportion. If a `place` from 0 to 100 has a `uv` from 0 to 0.5,
// an area from 20 to 60 gets a `uv` from 0.1 to 0.3. `place` must have width and height, as both
// are divided by.
Texture::Patch Texture::Patch::within(const Rect& area) const {
    const Rect part = place.intersection(area);
    const float across = uv.width / place.width;
    const float down = uv.height / place.height;
    return {part,
            {uv.x + (part.x - place.x) * across, uv.y + (part.y - place.y) * down, part.width * across,
             part.height * down}};
}

Texture::Texture() {
    // One empty region serves all default-made textures, so `data` is set without an allocation
    // for each and the accessors need no null check.
    static const auto EMPTY = std::make_shared<const Region>();
    data = EMPTY;
}

Texture Texture::fromBitmap(std::string name, const platform::Bitmap& bitmap) {
    const Size size{static_cast<float>(bitmap.size.width), static_cast<float>(bitmap.size.height)};
    return Texture{
        {std::move(name), device().screen.createSurface(bitmap), size, {{Rect::of(size), {0, 0, 1, 1}}}}};
}

Texture Texture::blank(std::string name, platform::PixelSize size) {
    return fromBitmap(std::move(name),
                      {size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)});
}

Rect Texture::ink() const {
    Rect box;
    // Starting from the first patch keeps the origin out of the box unless a patch reaches it.
    for (const Patch& patch : data->patches)
        box = box.isEmpty() ? patch.place : box.united(patch.place);
    return box;
}

Texture Texture::cut(const Rect& area, std::string name) const {
    // The size is that of the whole area, even where no patch covers it.
    Region part{std::move(name), data->surface, area.size()};
    for (const Patch& patch : data->patches)
        if (patch.place.intersects(area)) {
            const auto [place, uv] = patch.within(area);
            // Places count from the corner of the cut: a patch at 30 in an area that starts at 20
            // moves to 10.
            part.patches.push_back({{place.x - area.x, place.y - area.y, place.width, place.height}, uv});
        }
    return Texture{std::move(part)};
}

void Texture::paste(int x, int y, const platform::Bitmap& bitmap, const platform::PixelRect& part) const {
    if (!data->surface)
        return;
    data->surface->update(x, y, bitmap, part);
    runtime().invalidate(); // the same triangles may now give another picture
}

} // namespace engine
