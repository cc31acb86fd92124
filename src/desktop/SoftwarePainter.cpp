/*
 * Draws the batches into a frame in memory, then uploads that to a streaming texture and copies it
 * over the renderer's viewport.
 */
#include "desktop/SoftwarePainter.h"

#include <SDL_render.h>

#include <utility>

namespace desktop {

std::shared_ptr<platform::Surface> SoftwarePainter::createSurface(const platform::Bitmap& bitmap) {
    auto raster = std::make_shared<Raster>();
    raster->clear(bitmap.size);
    raster->update(0, 0, bitmap, {0, 0, bitmap.size.width, bitmap.size.height});
    return raster;
}

void SoftwarePainter::paint(platform::PixelSize size, const std::vector<platform::Batch>& batches) {
    frame.clear(size);
    for (const platform::Batch& batch : batches)
        frame.draw(batch);

    // The texture is kept from frame to frame and made anew only when the size changes; `exchange`
    // records the new size in the same step.
    if (std::exchange(textureSize, size) != size)
        texture = {SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     size.width, size.height),
                   SDL_DestroyTexture};
    SDL_UpdateTexture(texture.get(), nullptr, frame.data(), size.width * sizeof(Raster::Pixel));
    SDL_RenderCopy(&renderer, texture.get(), nullptr, nullptr);
}

} // namespace desktop
