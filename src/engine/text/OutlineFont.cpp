/*
 * Measures and draws characters from a FreeType face, with the images kept in a shared glyph
 * cache. Unscaled metrics decide first whether this face or the fallback handles a character. On a
 * cache miss the character is rasterised at its size in pixels, and a matrix then turns those
 * pixels back into the units of the caller.
 */
#include "engine/text/OutlineFont.h"

#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType's sizes and stroke radii are in 64ths, so 12.5 pixels become 800.
int to64ths(float pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

/// White with the coverage as alpha, inside a clear border that keeps its neighbours from showing.
platform::Bitmap toBitmap(const FT_Bitmap& coverage) {
    // One pixel of border on each side makes the 2.
    const int width = static_cast<int>(coverage.width) + 2;
    const int height = static_cast<int>(coverage.rows) + 2;
    platform::Bitmap bitmap{{width, height}, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool isBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Rows of the source are `pitch` bytes apart, which may differ from its width. The
            // border shifts everything by one, so pixel (1, 1) takes byte 0.
            bitmap.rgba[(y * width + x) * 4 + 3] =
                isBorder ? 0 : coverage.buffer[(y - 1) * coverage.pitch + x - 1];
        }
    return bitmap;
}

// Replaces the glyph by its outer border, `radius` 64ths of a pixel further out, and frees the old
// one. Without a stroker the glyph stays as it is.
void swell(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
}

} // namespace

// The face reads straight from `file`, so the bytes are moved into the member before it opens. If
// either step fails, `face` stays null and isUsable() says so.
OutlineFont::OutlineFont(std::string bytes, GlyphCache& cache, Font* fallback)
    : file(std::move(bytes)), cache(cache), fallback(fallback) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0)
        return;
    library.reset(opened, FT_Done_FreeType);
    if (FT_New_Memory_Face(opened, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0,
                           &face) != 0)
        face = nullptr;
}

// Looks a character up once and remembers the result, found or not, so a warning comes once too.
const OutlineFont::Metrics& OutlineFont::metricsOf(char32_t character) {
    const auto [entry, isNew] = metrics.try_emplace(character);
    Metrics& found = entry->second;
    if (!isNew || !face)
        return found;
    // Index 0 means that the face has no such character. Unscaled metrics come in font units: an
    // advance of 1024 in a face of 2048 units per em is 0.5.
    if (FT_Get_Char_Index(face, character) != 0 && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& units = face->glyph->metrics;
        const float em = face->units_per_EM;
        found = {units.width > 0 || character == U' ', static_cast<float>(units.horiAdvance) / em,
                 static_cast<float>(units.horiBearingY) / em};
    }
    if (!found.exists && !fallback)
        warnOfMissing(character);
    return found;
}

// Chooses between face and fallback by the same test as draw(), so that the measured width belongs
// to the character drawn.
float OutlineFont::advance(char32_t character) {
    const Metrics& found = metricsOf(character);
    return !found.exists && fallback ? fallback->advance(character) : found.advance;
}

GlyphCache::Rendering OutlineFont::render(const GlyphCache::Key& key) {
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the key's 64ths of a pixel pass as they are.
    if (FT_Set_Char_Size(face, key.width, key.height, 72, 72) != 0 ||
        FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (key.outline > 0)
        swell(library.get(), glyph, key.outline);
    GlyphCache::Rendering rendering;
    // On success this frees the outline and puts the bitmap in `glyph`; on failure the outline
    // stays. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType counts `top` upwards from the baseline, and the border adds a pixel at the left
        // and the top: left 2 and top 10 give (1, -11).
        rendering = {toBitmap(drawn->bitmap),
                     {static_cast<float>(drawn->left - 1), static_cast<float>(-drawn->top - 1)}};
    }
    FT_Done_Glyph(glyph);
    return rendering;
}

void OutlineFont::draw(DrawList& list, const DrawState& state, char32_t character, const Pen& pen) {
    if (!metricsOf(character).exists) {
        if (fallback)
            fallback->draw(list, state, character, pen);
        return;
    }
    const Point unit = list.pixelsPerUnit();
    // The key holds the font too, since fonts share the cache. Size 24 at 2 pixels per unit is 48
    // pixels, or 3072.
    const GlyphCache::Key key{this, character, to64ths(pen.size * unit.x), to64ths(pen.size * unit.y),
                              to64ths(pen.outline * unit.y)};
    const GlyphCache::Glyph& glyph = cache.get(key, [&] { return render(key); });

    // Puts the middle of a capital H at the pen: with a top of 0.7 em and size 20, the baseline is
    // 7 below it.
    const float baseline = pen.position.y + metricsOf(U'H').top * pen.size / 2;
    DrawState inPixels = state;
    Matrix& matrix = inPixels.matrix;
    matrix = matrix * Matrix{1 / unit.x, 0, 0, 1 / unit.y, pen.position.x, baseline};
    if (std::abs(matrix.a - 1) + std::abs(matrix.d - 1) <
        1e-4F) { // unscaled text is sharpest on whole pixels
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }
    list.addImage(inPixels, glyph.texture, glyph.box);
}

} // namespace engine
