#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Font;

struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    float fontSize = 0;
    std::vector<Line> lines;
    Size size;
};

/// Breaks a text at its line breaks and between its words, at the largest size up to `fontSize` at which it
/// fits the box. Korean, like English, is never broken inside a word, nor a quoted name that a line can hold.
TextLayout layOutText(std::u32string_view text, Font& font, float fontSize, Size box);

} // namespace engine
