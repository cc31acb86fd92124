#pragma once

#include "desktop/Raster.h"
#include "desktop/SdlPointer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

/// Draws frames in a `Raster`, and leaves SDL's software renderer only the finished picture to copy.
class SoftwarePainter {
public:
    explicit SoftwarePainter(SDL_Renderer& renderer) : renderer{renderer} {}

    static std::shared_ptr<platform::Surface> createSurface(const platform::Bitmap& bitmap);
    /// Fills the renderer's viewport, which is of this size.
    void paint(platform::PixelSize size, const std::vector<platform::Batch>& batches);

private:
    SDL_Renderer& renderer;
    Raster frame;
    SdlPointer<SDL_Texture> texture{nullptr, nullptr};
    platform::PixelSize textureSize;
};

} // namespace desktop
