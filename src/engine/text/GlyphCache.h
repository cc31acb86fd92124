#pragma once

#include "engine/display/Texture.h"

#include <compare>
#include <functional>
#include <map>

namespace engine {

/// Keeps rendered characters on a shared page. When the page is full it starts a new one and forgets the old.
class GlyphCache {
public:
    struct Key {
        const void* font;
        char32_t character;
        int width, height, outline; // 64ths of a pixel
        auto operator<=>(const Key&) const = default;
    };
    struct Rendering {
        platform::Bitmap bitmap;
        Point offset; // of its top-left corner from the pen on the baseline, in pixels
    };
    struct Glyph {
        Texture texture;
        Rect box;
    };

    const Glyph& get(const Key& key, const std::function<Rendering()>& render);

private:
    Texture place(const platform::Bitmap& bitmap);
    void startPage();

    std::map<Key, Glyph> glyphs;
    Texture page;
    int side = 0;
    int x = 0, y = 0, rowHeight = 0;
};

} // namespace engine
