#include "desktop/SdlFiles.h"

#include "desktop/Disk.h"
#include "desktop/ImageCheck.h"
#include "desktop/SdlPointer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

SdlFiles::SdlFiles(std::string applicationFolder) : root{std::move(applicationFolder)} {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); // now, or the worker threads would race to do it
}

std::string SdlFiles::locate(const std::string& path) const {
    return root + "/" + path;
}

std::optional<std::string> SdlFiles::read(const std::string& path) {
    return Disk{}.read(locate(path));
}

std::optional<platform::Bitmap> SdlFiles::readImage(const std::string& path) {
    const auto bytes = read(path);
    if (!bytes || !isWholeImage(*bytes))
        return std::nullopt;
    SdlPointer<SDL_Surface> image{
        IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE),
        SDL_FreeSurface};
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    return platform::Bitmap{{image->w, image->h}, {pixels, pixels + std::ptrdiff_t{image->pitch} * image->h}};
}

std::vector<std::string> SdlFiles::list(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator{locate(folder), ignored})
        if (entry.is_regular_file(ignored))
            paths.push_back(folder / entry.path().filename());
    std::ranges::sort(paths);
    return paths;
}

std::string applicationFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetBasePath(), SDL_free};
    return folder ? folder.get() : ".";
}

} // namespace desktop
