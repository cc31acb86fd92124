/*
 * Reads the game's files by paths relative to one root folder. `read` and `list` go through
 * `locate`, and `readImage` decodes what `read` returns, so a missing file and a broken picture
 * both give nothing.
 */
#include "desktop/SdlFiles.h"

#include "desktop/Disk.h"
#include "desktop/ImageFile.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace desktop {

namespace fs = std::filesystem;

SdlFiles::SdlFiles(std::string applicationFolder) : root{std::move(applicationFolder)} {}

std::string SdlFiles::locate(const std::string& path) const {
    return root + "/" + path;
}

std::optional<std::string> SdlFiles::read(const std::string& path) {
    // The game's own files, which its build made: no document of the store, and some take MBs.
    return readFile(locate(path), std::numeric_limits<std::size_t>::max());
}

std::optional<platform::Bitmap> SdlFiles::readImage(const std::string& path) {
    const auto bytes = read(path);
    return bytes ? decodeImage(*bytes) : std::nullopt;
}

std::vector<std::string> SdlFiles::list(const std::string& folder) {
    // These paths start with `folder`, not the root, so they can go straight back into `read`. A
    // missing folder gives an empty list.
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator{locate(folder), ignored})
        if (entry.is_regular_file(ignored))
            paths.push_back(folder / entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::string applicationFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetBasePath(), SDL_free};
    return folder ? folder.get() : ".";
}

} // namespace desktop
