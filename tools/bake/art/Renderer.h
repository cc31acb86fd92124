#pragma once

#include "Library.h"
#include "Patches.h"

#include <set>

namespace bake {

// A rendered picture without its transparent margins.
struct Sprite {
    const Picture* picture;
    Bitmap bitmap;
    Box frame;                  // the whole picture, relative to the bitmap
    std::string digest;         // equal for equal bitmaps
    std::vector<Patch> patches; // once it is cut for a page

    Bitmap untrimmed() const;
};

// Renders pictures and saves files, through a cache folder that spares whatever has not changed.
class Renderer {
public:
    Renderer(const Library& library, fs::path cache) : library(library), cache(std::move(cache)) {}

    std::vector<Sprite> render(const std::vector<Picture>& pictures);
    // Saves a bitmap of straight alpha as PNG or JPEG, unless the file was last made with the same key.
    void save(const fs::path& file, const std::string& key, const std::function<Bitmap()>& make) const;
    void forgetUnusedSprites() const;

private:
    const Library& library;
    fs::path cache;
    std::set<fs::path> usedSprites;
};

} // namespace bake
