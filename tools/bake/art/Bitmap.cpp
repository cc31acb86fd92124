/*
 * Lets Cairo draw into a bitmap's own pixels, and crops, joins and encodes the result. Cairo
 * leaves colours multiplied by their alpha, whereas PNG wants them straight, so straighten()
 * belongs after all drawing and before toPng(). It must run only once, as a second run would
 * divide the colours again.
 */
#include "Bitmap.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr int JPEG_QUALITY = 92;

// Searches the pixel and its neighbours within the bitmap. The first of equally opaque ones wins,
// and an empty Pixel comes back if all are transparent.
Pixel mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    Pixel best{};
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            if (bitmap.at(column, row).alpha > best.alpha)
                best = bitmap.at(column, row);
    return best;
}

} // namespace

Canvas Bitmap::canvas() {
    // Cairo writes straight into `pixels`, so the bitmap must outlive the canvas and its storage
    // must not move meanwhile.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives until the canvas is destroyed.
    cairo_surface_destroy(surface);
    return canvas;
}

Box Bitmap::inkBox() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    if (right < 0)
        return {0, 0, 1, 1};
    // Adds a margin of one pixel where there is room: ink in columns 5 to 8 of 20 gives left 4 and
    // width 10 - 4 = 6.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Bitmap Bitmap::cut(Box box) const {
    Bitmap part(box.width, box.height);
    // Parts of the box outside the bitmap repeat the nearest edge pixel.
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            part.at(x, y) = at(std::clamp(box.x + x, 0, width - 1), std::clamp(box.y + y, 0, height - 1));
    return part;
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    // Overwrites whole rows, alpha included, without clipping; the source must fit at this place.
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
}

void Bitmap::straighten() {
    for (Pixel& pixel : pixels)
        if (pixel.alpha != 0 && pixel.alpha != 255)
            for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
                *channel = uint8_t(std::min(255, (*channel * 255 + pixel.alpha / 2) / pixel.alpha));
    // Gives invisible pixels the colour of a neighbour, so that smoothing at the edges does not
    // blend in black. Alpha returns to 0 at once, which keeps a filled pixel from passing its
    // colour further on.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).alpha == 0) {
                at(x, y) = mostOpaqueAround(*this, x, y);
                at(x, y).alpha = 0;
            }
}

std::string Bitmap::toPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to reserve room; the encoder then stores the true size, to which the string
    // is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

std::string Bitmap::toJpeg() const {
    std::vector<uint8_t> rgb;
    for (const Pixel& pixel : pixels)
        rgb.insert(rgb.end(), {pixel.red, pixel.green, pixel.blue});
    std::string bytes;
    // The encoder delivers its output in pieces, so each call appends.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size_t(size));
    };
    if (!stbi_write_jpg_to_func(append, &bytes, width, height, 3, rgb.data(), JPEG_QUALITY))
        throw std::runtime_error("cannot encode a JPEG");
    return bytes;
}

} // namespace bake
