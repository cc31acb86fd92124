/*
 * Renders a glyph on its first request and packs it into rows on a shared page, from left to right
 * and top to bottom. A full page is replaced, and the glyphs on it are rendered again when next
 * asked for.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <utility>

namespace engine {

const GlyphCache::Glyph& GlyphCache::get(const Key& key, const std::function<Rendering()>& render) {
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const Rendering rendering = render();
    // This comes before the insertion below, since starting a page clears the map. For the same
    // reason a returned reference holds only until a later miss.
    const Texture texture = place(rendering.bitmap);
    const Rect box{rendering.offset.x, rendering.offset.y, texture.size().width, texture.size().height};
    return glyphs[key] = {texture, box};
}

Texture GlyphCache::place(const platform::Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    if (bitmap.rgba.empty())
        return {};
    // The next row starts below the tallest bitmap of this one.
    if (x + width > side) {
        x = 0;
        y += std::exchange(rowHeight, 0);
    }
    if (y + height > side)
        startPage();
    // A bitmap larger than even a new page gets an empty texture.
    if (!page || std::max(width, height) > side)
        return {};
    page.paste(x, y, bitmap, {0, 0, width, height});
    const auto number = [](int value) { return static_cast<float>(value); };
    const Rect area{number(x), number(y), number(width), number(height)};
    x += width;
    rowHeight = std::max(rowHeight, height);
    return page.cut(area);
}

void GlyphCache::startPage() {
    // The sides go 512, 1024, 2048 and then stay at 2048.
    side = std::clamp(side * 2, 512, 2048);
    glyphs.clear();
    x = y = rowHeight = 0;
    page = Texture::blank("glyphs", {side, side});
}

} // namespace engine
