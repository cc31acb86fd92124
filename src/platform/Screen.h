#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Rows of red, green, blue and alpha bytes, top row first. Alpha is not premultiplied.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> rgba;
};

/// It has pixels, and as many as its size says.
inline bool isWhole(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    return width > 0 && height > 0 && bitmap.rgba.size() == std::size_t{4} * width * height;
}

/// Null unless the bitmap is whole and `part` lies inside it.
inline const std::uint8_t* firstPixelOf(const Bitmap& bitmap, const PixelRect& part) {
    const auto [width, height] = bitmap.size;
    const bool isInside = part.x >= 0 && part.width > 0 && part.width <= width - part.x && part.y >= 0 &&
                          part.height > 0 && part.height <= height - part.y;
    return isInside && isWhole(bitmap) ? &bitmap.rgba[std::size_t{4} * (part.y * width + part.x)] : nullptr;
}

/// A bitmap that the screen holds, sampled smoothly. It must not outlive its screen.
class Surface {
public:
    virtual ~Surface() = default;
    /// Copies `part` of the bitmap to (x, y). A part that reaches outside the bitmap is ignored.
    virtual void update(int x, int y, const Bitmap& bitmap, const PixelRect& part) = 0;
};

struct Vertex {
    float x, y; // screen pixels
    std::uint8_t red, green, blue, alpha;
    float u, v; // 0 to 1 across the surface
    bool operator==(const Vertex&) const = default;
};

enum class Blend { Normal, Add };

/// One draw call: triangles that share a surface, a blend mode and a clip rectangle.
struct Batch {
    std::shared_ptr<Surface> surface; // null for plain colour
    Blend blend = Blend::Normal;
    PixelRect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const Batch&) const = default;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual PixelSize size() const = 0;
    /// Null when the bitmap cannot be held.
    virtual std::shared_ptr<Surface> createSurface(const Bitmap& bitmap) = 0;
    /// Shows the batches, in order, over black.
    virtual void present(const std::vector<Batch>& batches) = 0;
};

} // namespace platform
