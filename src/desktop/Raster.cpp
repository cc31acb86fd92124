/*
 * Draws textured, tinted triangles on the CPU. `draw` sorts each triangle's corners by height,
 * `fillTriangle` finds the span of pixels in each row, and `fillRow` colours that span. `Shading`
 * holds how texture place and colour change across the triangle, `Sampler` reads the texture, and
 * the helpers on `Colour` do the mixing, mostly on four channels at once.
 */
#include "desktop/Raster.h"

#include <SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace desktop {

using platform::Batch;
using platform::Vertex;

namespace {

using Pixel = Raster::Pixel;

/// A pixel's four channels, each with a byte of room above it, so that one product weighs them all.
using Colour = std::uint64_t;

constexpr Pixel BLACK = 0xFF000000;
constexpr Colour WHITE = 0x00FF00FF00FF00FF, HALVES = 0x0080008000800080;
constexpr unsigned WHOLE = 256; // of a share

// The lanes hold alpha, green, red and blue from the top: 0x11223344 becomes 0x0011003300220044.
// `narrowed` relies on that order to fold them back.
Colour widened(Pixel pixel) {
    return (pixel | Colour{pixel} << 24) & WHITE;
}

Pixel narrowed(Colour colour) {
    return static_cast<Pixel>(colour | colour >> 24);
}

// `share` runs from 0 to WHOLE. Borrows between lanes in `to - from` cancel out in the sum, where
// each lane is at most 255 * 256 + 128 = 65408 and so fits its 16 bits. Half way from 0 to 255
// gives (32640 + 128) / 256 = 128.
Colour mix(Colour from, Colour to, unsigned share) {
    return (from * WHOLE + (to - from) * share + HALVES) / WHOLE & WHITE;
}

Colour byChannel(Colour a, Colour b, auto combine) {
    const auto at = [&](int shift) { return combine(a >> shift & 0xFF, b >> shift & 0xFF) << shift; };
    return at(48) | at(32) | at(16) | at(0);
}

// Adding 1 makes a tint of 255 leave the channel as it is, while 0 still gives 0. A channel of 200
// under 127 becomes 200 * 128 / 256 = 100.
Colour tinted(Colour colour, Colour tint) {
    return tint == WHITE ? colour
                         : byChannel(colour, tint, [](Colour a, Colour b) { return a * (b + 1) / 256; });
}

Colour blended(Colour below, Colour colour, platform::Blend blend) {
    const unsigned alpha = colour >> 48, opacity = alpha + alpha / 128; // 255 becomes WHOLE
    if (blend == platform::Blend::Normal)
        return mix(below, colour, opacity);
    // Adds the colour, weighed by its opacity, to what lies below. Each channel stops at 255, so
    // 200 + 100 does not run over.
    return byChannel(below, mix(0, colour, opacity),
                     [](Colour a, Colour b) { return std::min<Colour>(a + b, 255); });
}

/// The first pixel whose centre is not before the edge. By this rule, triangles that share an edge neither
/// overlap nor leave a gap.
int firstPixel(float edge, int least, int most) {
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. The limits are applied before the
    // cast, as a float beyond the range of `int` must not be converted.
    return static_cast<int>(std::fmin(std::fmax(std::ceil(edge - 0.5F), least), most));
}

// The two corners must differ in height, or this divides by zero.
float edgeAt(float y, const Vertex& upper, const Vertex& lower) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// The sign tells which way round the corners go, and 0 means they lie in one line. `Slope` divides
// by it, so either direction gives the same slopes.
float doubledArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

/// One value of a triangle's corners, spread evenly over its pixels.
struct Slope {
    Slope(const Vertex& a, const Vertex& b, const Vertex& c, auto Vertex::*value) {
        const float toB = b.*value - a.*value, toC = c.*value - a.*value;
        across = (toB * (c.y - a.y) - toC * (b.y - a.y)) / doubledArea(a, b, c);
        down = (toC * (b.x - a.x) - toB * (c.x - a.x)) / doubledArea(a, b, c);
        // The value at the centre of pixel (0, 0). For corners (0,0), (10,0) and (0,10) with
        // values 0, 100 and 0, `across` is 10, `down` 0 and `origin` 5, so pixel 3 gets 35, the
        // value at x = 3.5.
        origin = a.*value + across * (0.5F - a.x) + down * (0.5F - a.y);
    }

    float at(int x, int y) const { return origin + down * y + across * x; }
    bool isLevel() const { return across == 0 && down == 0; }

    float origin, across, down;
};

} // namespace

struct Raster::Shading {
    Shading(const Vertex& a, const Vertex& b, const Vertex& c)
        : u{a, b, c, &Vertex::u},
          v{a, b, c, &Vertex::v},
          channels{Slope{a, b, c, &Vertex::alpha}, Slope{a, b, c, &Vertex::red},
                   Slope{a, b, c, &Vertex::green}, Slope{a, b, c, &Vertex::blue}} {}

    bool hasOneColour() const { return std::ranges::all_of(channels, &Slope::isLevel); }
    Colour colourAt(int x, int y) const {
        Pixel colour = 0;
        // The channels stand in the order alpha, red, green, blue, so that shifting them in yields
        // 0xAARRGGBB.
        for (const Slope& channel : channels)
            colour = colour << 8 | std::lround(std::clamp(channel.at(x, y), 0.F, 255.F));
        return widened(colour);
    }

    Slope u, v;
    std::array<Slope, 4> channels;
};

/// Walks over a picture as a row of the frame does, and mixes the four nearest pixels at each step.
class Raster::Sampler {
public:
    Sampler(const Raster& picture, const Shading& shading, int x, int y)
        : pixels{picture.data()},
          width{picture.width},
          column{shading.u.at(x, y), shading.u.across, picture.width},
          row{shading.v.at(x, y), shading.v.across, picture.height} {}

    Colour next() {
        // Both are in 1/256 of a pixel: the quotient picks the pixel, the remainder is the share
        // of its neighbour. On the last column or row the clamped remainder is 0, and the
        // neighbour outside the picture is not read.
        const unsigned x = column.next(), y = row.next();
        const unsigned across = x % WHOLE, down = y % WHOLE;
        const auto mixAcross = [across](const Pixel* left) {
            return mix(widened(left[0]), widened(left[across > 0 ? 1 : 0]), across);
        };
        const Pixel* const upper = pixels + y / WHOLE * width + x / WHOLE;
        return mix(mixAcross(upper), mixAcross(down > 0 ? upper + width : upper), down);
    }

private:
    /// Counts in whole numbers, `FINE` to a share, from the centre of the first pixel.
    struct Axis {
        static constexpr std::int64_t FINE = 1 << 16, PIXEL = FINE * WHOLE;

        // `start` is a fraction of the picture. With a length of 4, 0.375 gives 1.5 - 0.5 = 1,
        // exactly the centre of pixel 1.
        Axis(float start, float stride, int length)
            : at{std::llround((start * length - 0.5F) * PIXEL)},
              step{std::llround(stride * length * PIXEL)},
              last{(length - 1) * PIXEL} {}
        unsigned next() { return std::clamp<std::int64_t>(std::exchange(at, at + step), 0, last) / FINE; }

        std::int64_t at, step, last;
    };

    const Pixel* pixels;
    int width;
    Axis column, row;
};

void Raster::clear(platform::PixelSize size) {
    width = size.width;
    height = size.height;
    pixels.assign(static_cast<std::size_t>(width) * height, BLACK);
}

void Raster::update(int x, int y, const platform::Bitmap& bitmap, const platform::PixelRect& part) {
    const std::uint8_t* first = firstPixelOf(bitmap, part);
    // A part that would not fit wholly inside the picture is ignored.
    if (first && x >= 0 && y >= 0 && x + part.width <= width && y + part.height <= height)
        SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGBA32, first,
                          bitmap.size.width * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888, &pixels[y * width + x],
                          width * sizeof(Pixel));
}

void Raster::draw(const Batch& batch) {
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        const auto corner = [&](int which) { return batch.vertices[batch.indices[first + which]]; };
        std::array corners{corner(0), corner(1), corner(2)};
        std::ranges::sort(corners, {}, &Vertex::y);
        fillTriangle(batch, corners[0], corners[1], corners[2]);
    }
}

void Raster::fillTriangle(const Batch& batch, Vertex top, Vertex middle, Vertex bottom) {
    // Also turns away areas that are infinite, not a number or too tiny to divide by.
    if (!std::isnormal(doubledArea(top, middle, bottom)))
        return;
    const platform::PixelRect& clip = batch.clip;
    const auto column = [&](float x) {
        return firstPixel(x, std::max(clip.x, 0), std::min(clip.x + clip.width, width));
    };
    const auto row = [&](float y) {
        return firstPixel(y, std::max(clip.y, 0), std::min(clip.y + clip.height, height));
    };
    const Shading shading{top, middle, bottom};
    // `end` is the first row whose centre is at or below the bottom corner, and is left to the
    // next triangle.
    for (int y = row(top.y), end = row(bottom.y); y < end; ++y) {
        const float centre = y + 0.5F;
        const int one = column(edgeAt(centre, top, bottom));
        // The edge from top to bottom spans all rows; the other side changes edge at the middle
        // corner. An edge of no height is never chosen, as no row centre lies within it. Since the
        // middle corner may be on either side, the two ends are put in order below.
        const int other =
            column(centre < middle.y ? edgeAt(centre, top, middle) : edgeAt(centre, middle, bottom));
        fillRow(batch, shading, y, std::min(one, other), std::max(one, other));
    }
}

[[gnu::flatten]] void Raster::fillRow(const Batch& batch, const Shading& shading, int y, int left,
                                      int right) {
    // Asked once for the row, to spare an evenly coloured one the four slopes per pixel.
    const bool hasOneColour = shading.hasOneColour();
    const Colour firstColour = shading.colourAt(left, y);
    const auto tintAt = [&](int x) { return hasOneColour ? firstColour : shading.colourAt(x, y); };
    const auto paint = [line = &pixels[y * width], blend = batch.blend](int x, Colour colour) {
        line[x] = narrowed(blended(widened(line[x]), colour, blend));
    };
    if (const auto* picture = static_cast<const Raster*>(batch.surface.get())) {
        Sampler sampler{*picture, shading, left, y};
        for (int x = left; x < right; ++x)
            paint(x, tinted(sampler.next(), tintAt(x)));
    } else {
        for (int x = left; x < right; ++x)
            paint(x, tintAt(x));
    }
}

} // namespace desktop
