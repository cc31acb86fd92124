#pragma once

#include "desktop/SdlPointer.h"
#include "desktop/SoftwarePainter.h"
#include "platform/Screen.h"

#include <optional>
#include <string>

struct SDL_Point;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace desktop {

/// Draws through the GPU, or in software where there is none. The constructors throw `std::runtime_error`
/// when there is nothing to draw on. The screen is a part of the window: see `area`.
class SdlScreen : public platform::Screen {
public:
    /// For the game's window, which holds no surface and shows nothing before `show`.
    SdlScreen();
    /// A hidden screen for tools, which needs no display.
    explicit SdlScreen(platform::PixelSize size);

    platform::PixelSize size() const override;
    std::shared_ptr<platform::Surface> createSurface(const platform::Bitmap& bitmap) override;
    void present(const std::vector<platform::Batch>& batches) override;

    /// Opens the game's window, as large as fits the display.
    void show();
    void setIcon(platform::Bitmap icon);
    platform::PixelSize windowSize() const;
    /// The largest centred part of the window that has a phone's shape, from 1 : 2 to 2 : 3.
    platform::PixelRect area() const;
    /// The mouse is reported in points, which on a dense display are several pixels wide.
    float pixelsPerPoint() const;
    /// Where the pointer is now in the window, whatever SDL last heard of it, where the desktop can tell.
    std::optional<SDL_Point> pointer() const;
    /// Writes what a hidden screen last presented as a PNG file.
    bool saveShot(const std::string& path);

private:
    struct Video {
        explicit Video(bool isHidden);
        Video(const Video&) = delete;
        ~Video();
    };

    void open(platform::PixelSize size, unsigned flags);
    void draw(const platform::Batch& batch);

    Video video;
    SdlPointer<SDL_Window> window{nullptr, nullptr};
    SdlPointer<SDL_Renderer> renderer{nullptr, nullptr};
    std::optional<SoftwarePainter> software; // only without a GPU
    // Only when hidden: the pixels of a window are undefined once presented.
    SdlPointer<SDL_Texture> canvas{nullptr, nullptr};
};

} // namespace desktop
