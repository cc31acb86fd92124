/*
 * Reads glyphs through FreeType: a text becomes one SVG path, and an emoji becomes a bitmap. For
 * each letter a face is found that can draw it, and Pen appends its contours at the current x,
 * which then advances. A face has a single glyph slot that the next load overwrites, so a glyph
 * must be used before another is loaded from the same face.
 */
#include "Typefaces.h"

#include "Values.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

const std::map<std::string, const char*> FONT_FILES{{"display", DISPLAY_FONT},
                                                    {"text", TEXT_FONT},
                                                    {"bold", BOLD_FONT},
                                                    {"symbol", SYMBOL_FONT},
                                                    {"emoji", EMOJI_FONT}};

// Faces stay open for the whole run, and are for the main thread only.
FT_Face openFace(const std::string& name) {
    static FT_Library library = nullptr;
    static std::map<std::string, FT_Face> faces;
    if (!FONT_FILES.contains(name))
        throw std::runtime_error("no face is named \"" + name + '"');
    if (!library && FT_Init_FreeType(&library))
        throw std::runtime_error("cannot start FreeType");
    // The name was checked above, so an unknown one leaves no entry here. The reference lets
    // FT_New_Face fill the map's entry directly.
    FT_Face& face = faces[name];
    if (!face && FT_New_Face(library, FONT_FILES.at(name), 0, &face))
        throw std::runtime_error(std::string("cannot open ") + FONT_FILES.at(name));
    return face;
}

[[noreturn]] void failToFind(const char* what, char32_t code) {
    char text[48];
    std::snprintf(text, sizeof text, "there is no %s U+%04X", what, unsigned(code));
    throw std::runtime_error(text);
}

// The display face claims some letters that it draws blank, so the outline decides.
FT_Face loadLetter(char32_t code, const std::string& preferred) {
    for (const char* name : {preferred.c_str(), "bold", "symbol"}) {
        FT_Face face = openFace(name);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means that the face lacks the letter. Only a plain space may be blank. Without
        // scaling, points and metrics are in font units, which callers scale themselves. The glyph
        // stays loaded in the returned face.
        if (index && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) &&
            (code == ' ' || face->glyph->outline.n_points > 2))
            return face;
    }
    failToFind("letter", code);
}

struct Pen {
    std::string path;
    double x = 0, baseline = 0, scale = 1;

    template <char Command, class... Points>
    static int draw(const Points*... points, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        // FreeType does not announce the end of a contour, so each move after the first closes the
        // one before. The last is closed by outlineOf.
        pen.path += Command == 'M' && !pen.path.empty() ? "ZM" : std::string(1, Command);
        // Fonts count y upwards and SVG downwards, hence the minus.
        for (const FT_Vector* point : {points...})
            pen.path += toText(pen.x + double(point->x) * pen.scale) + ' ' +
                        toText(pen.baseline - double(point->y) * pen.scale) + ' ';
        // Anything but zero would make FreeType stop.
        return 0;
    }
};

// The order is FreeType's: move, line, conic, cubic. Its shift and delta stay 0.
constexpr FT_Outline_Funcs PEN_STROKES{Pen::draw<'M', FT_Vector>, Pen::draw<'L', FT_Vector>,
                                       Pen::draw<'Q', FT_Vector, FT_Vector>,
                                       Pen::draw<'C', FT_Vector, FT_Vector, FT_Vector>};

// In parts of the font size: a zero that rises to 710 and is 720 high has its middle at 350, which
// is 0.35 of 1000 units. At size 40 the baseline then lies at y 14.
double middleOfDigits(const std::string& faceName) {
    const FT_Face face = loadLetter('0', faceName);
    const FT_Glyph_Metrics& zero = face->glyph->metrics;
    return (double(zero.horiBearingY) - double(zero.height) / 2) / face->units_per_EM;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        // The count of leading ones tells the bytes apart: none for ASCII, one for a continuation,
        // more for the start of a sequence. For C3 A9, the first byte leaves 3, and 3 << 6 | 0x29
        // is E9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !codes.empty())
            codes.back() = codes.back() << 6 | (byte & 0x3F);
        else
            codes += char32_t(byte & (0x7F >> leadingOnes));
    }
    return codes;
}

Outline outlineOf(const std::string& text, const std::string& faceName, double size, double spacing) {
    Pen pen{.baseline = middleOfDigits(faceName) * size};
    for (const char32_t code : decodeUtf8(text)) {
        const FT_Face face = loadLetter(code, faceName);
        // Set for each letter, since a substitute face may have other units per em.
        pen.scale = size / face->units_per_EM;
        FT_Outline_Decompose(&face->glyph->outline, &PEN_STROKES, &pen);
        pen.x += double(face->glyph->metrics.horiAdvance) * pen.scale + spacing;
    }
    // Spacing follows each letter, so the last one is taken off again. A text of spaces has no
    // path, and a lone Z would be invalid.
    return {pen.path.empty() ? "" : pen.path + 'Z', pen.x - spacing};
}

Bitmap emojiBitmap(char32_t code) {
    const FT_Face face = openFace("emoji");
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // The bitmap size must be selected before loading. The mode check ensures four bytes per pixel
    // for the copy below.
    if (!index || FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        failToFind("emoji", code);
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap(int(source.width), int(source.rows));
    // Copied row by row, as the pitch may be larger than the pixels of a row.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.at(0, y), source.buffer + y * source.pitch, source.width * sizeof(Pixel));
    return bitmap;
}

} // namespace bake
