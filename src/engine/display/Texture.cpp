#include "engine/display/Texture.h"

#include "engine/Services.h"

namespace engine {

Texture::Texture() {
    static const auto EMPTY = std::make_shared<const Region>();
    data = EMPTY;
}

Texture Texture::fromBitmap(std::string name, const platform::Bitmap& bitmap) {
    const Size size{static_cast<float>(bitmap.size.width), static_cast<float>(bitmap.size.height)};
    return Texture{
        {std::move(name), device().screen.createSurface(bitmap), size, Rect::of(size), {0, 0, 1, 1}}};
}

Texture Texture::cut(const Rect& area, std::string name) const {
    const Rect ink = data->ink.intersection(area);
    return Texture{{std::move(name),
                    data->surface,
                    area.size(),
                    {ink.x - area.x, ink.y - area.y, ink.width, ink.height},
                    ink.isEmpty() ? Rect{} : uvOf(ink)}};
}

Rect Texture::uvOf(const Rect& area) const {
    const Rect& ink = data->ink;
    const Rect& uv = data->uv;
    const float across = uv.width / ink.width;
    const float down = uv.height / ink.height;
    return {uv.x + (area.x - ink.x) * across, uv.y + (area.y - ink.y) * down, area.width * across,
            area.height * down};
}

} // namespace engine
