#pragma once

#include "engine/display/DrawList.h"

namespace engine {

/// Measures are in ems: multiples of the font size.
class Font {
public:
    struct Pen {
        Point position; // the left end of the character, half-way up the line
        float size;
        float outline = 0; // draws the character swollen by this much, where the font can
    };

    virtual ~Font() = default;
    virtual float advance(char32_t character) = 0;
    virtual float lineHeight() const = 0;
    virtual void draw(DrawList& list, const DrawState& state, char32_t character, const Pen& pen) = 0;

protected:
    static void warnOfMissing(char32_t character);
};

} // namespace engine
