#pragma once

#include "Bitmap.h"

#include <string>

namespace bake {

// Letters as one SVG path that starts at x 0, with the middle of the digits' height at y 0.
struct Outline {
    std::string path;
    double width = 0;
};

std::u32string decodeUtf8(std::string_view text);

// Faces are "display", "text", "bold" and "symbol". A letter that one lacks comes from "bold" or "symbol".
Outline outlineOf(const std::string& text, const std::string& face, double size, double spacing = 0);

// The emoji font's own 136 x 128 picture.
Bitmap emojiBitmap(char32_t code);

} // namespace bake
