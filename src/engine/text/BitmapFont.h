#pragma once

#include "engine/text/Font.h"

#include <map>

namespace pugi {
class xml_node;
}

namespace engine {

/// A font whose characters are ready-made pictures on one page.
class BitmapFont : public Font {
public:
    BitmapFont(const pugi::xml_node& description, const Texture& page);

    float advance(char32_t character) override { return glyphOf(character).advance; }
    float lineHeight() const override { return line; }
    void draw(DrawList& list, const DrawState& state, char32_t character, const Pen& pen) override;

private:
    struct Glyph {
        Texture texture;
        Rect box; // from the pen
        float advance = 0;
    };
    const Glyph& glyphOf(char32_t character);

    std::map<char32_t, Glyph> glyphs;
    float line;
};

} // namespace engine
