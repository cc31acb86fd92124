/*
 * Turns a font description into glyphs measured in ems and cut from the page, which measuring and
 * drawing then look up and scale by the pen's size.
 */
#include "engine/text/BitmapFont.h"

#include <pugixml.hpp>

namespace engine {

BitmapFont::BitmapFont(const pugi::xml_node& description, const Texture& page) {
    // A missing size reads as 0, so the floor of 1 keeps the divisions below finite.
    const float em = std::max(1.0F, description.child("info").attribute("size").as_float());
    line = description.child("common").attribute("lineHeight").as_float() / em;
    for (const pugi::xml_node entry : description.child("chars").children("char")) {
        const auto number = [&](const char* name) { return entry.attribute(name).as_float(); };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        // Half the line comes off because the pen is half-way up it: size 32, line height 40 and
        // yoffset 8 give 0.25 - 0.625 = -0.375.
        const Rect box{number("xoffset") / em, number("yoffset") / em - line / 2, area.width / em,
                       area.height / em};
        glyphs[entry.attribute("id").as_uint()] = {page.cut(area), box, number("xadvance") / em};
    }
}

const BitmapFont::Glyph& BitmapFont::glyphOf(char32_t character) {
    // A character that is lacking is stored as a blank with no advance, so it warns just once.
    const auto [entry, isMissing] = glyphs.try_emplace(character);
    if (isMissing)
        warnOfMissing(character);
    return entry->second;
}

void BitmapFont::draw(DrawList& list, const DrawState& state, char32_t character, const Pen& pen) {
    const Glyph& glyph = glyphOf(character);
    const Matrix toPen{pen.size, 0, 0, pen.size, pen.position.x, pen.position.y};
    list.addImage(state, glyph.texture, toPen.boundsOf(glyph.box));
}

} // namespace engine
