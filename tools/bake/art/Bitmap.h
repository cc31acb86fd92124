#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// In cairo's byte order, and like cairo's premultiplied until straighten().
struct Pixel {
    uint8_t blue, green, red, alpha;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
    }

    Canvas canvas();
    // What is not transparent, and one pixel around it so that edges stay smooth when turned.
    Box inkBox() const;
    // Where the box reaches outside the bitmap, the edge pixels repeat.
    Bitmap cut(Box box) const;
    void paste(const Bitmap& source, int x, int y);
    // To straight alpha. Clear pixels take their neighbours' colour, or filtering would darken the edges.
    void straighten();

    // Both expect straight alpha.
    std::string toPng() const;
    std::string toJpeg() const;
};

} // namespace bake
