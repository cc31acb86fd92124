#pragma once

#include "platform/Screen.h"

namespace desktop {

/// A picture in plain memory, for drawing where there is no GPU. SDL's own software triangles will not do:
/// they overflow when large, snap to whole pixels and are not sampled smoothly, which garbles small text.
class Raster : public platform::Surface {
public:
    using Pixel = std::uint32_t; // 0xAARRGGBB

    /// Makes it black, and of this size.
    void clear(platform::PixelSize size);
    void update(int x, int y, const platform::Bitmap& bitmap, const platform::PixelRect& part) override;
    /// Gives what a GPU would. The batch's surface must be a `Raster` too.
    void draw(const platform::Batch& batch);

    const Pixel* data() const { return pixels.data(); }

private:
    struct Shading;
    class Sampler;

    void fillTriangle(const platform::Batch& batch, platform::Vertex top, platform::Vertex middle,
                      platform::Vertex bottom);
    void fillRow(const platform::Batch& batch, const Shading& shading, int y, int left, int right);

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

} // namespace desktop
