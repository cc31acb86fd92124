#pragma once

#include "engine/core/Geometry.h"
#include "platform/Screen.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named picture on a surface. Cheap to copy; a default-made one is empty and draws nothing.
class Texture {
public:
    /// A rectangle of the surface, and the part of the picture that it fills.
    struct Patch {
        Rect place; // in stage units
        Rect uv;    // from 0 to 1

        /// What lies within `area`, which must overlap `place`.
        Patch within(const Rect& area) const;
    };
    struct Region {
        std::string name;
        std::shared_ptr<platform::Surface> surface;
        Size size;                  // in stage units
        std::vector<Patch> patches; // what they leave out is transparent
    };

    Texture();
    explicit Texture(Region region) : data(std::make_shared<const Region>(std::move(region))) {}
    /// The whole of a bitmap, one stage unit to the pixel.
    static Texture fromBitmap(std::string name, const platform::Bitmap& bitmap);
    /// A clear surface of its own, to `paste` into.
    static Texture blank(std::string name, platform::PixelSize size);

    const Region& region() const { return *data; }
    const std::string& name() const { return data->name; }
    Size size() const { return data->size; }
    /// The box around its patches.
    Rect ink() const;
    explicit operator bool() const { return data->surface != nullptr; }

    /// The part `area` of this texture as a texture of its own.
    Texture cut(const Rect& area, std::string name = {}) const;
    /// Copies `part` of the bitmap to the pixel (x, y) of the surface, for all textures that share it.
    void paste(int x, int y, const platform::Bitmap& bitmap, const platform::PixelRect& part) const;

private:
    std::shared_ptr<const Region> data;
};

} // namespace engine
