#pragma once

#include "engine/core/Geometry.h"
#include "platform/Screen.h"

#include <memory>
#include <string>

namespace engine {

/// A named part of a surface. Cheap to copy; a default-made one is empty and draws nothing.
class Texture {
public:
    struct Region {
        std::string name;
        std::shared_ptr<platform::Surface> surface;
        Size size; // in stage units
        Rect ink;  // the part of `size` that the surface holds; the rest is transparent
        Rect uv;   // where that part lies on the surface, from 0 to 1
    };

    Texture();
    explicit Texture(Region region) : data(std::make_shared<const Region>(std::move(region))) {}
    /// The whole of a bitmap, one stage unit to the pixel.
    static Texture fromBitmap(std::string name, const platform::Bitmap& bitmap);

    const Region& region() const { return *data; }
    const std::string& name() const { return data->name; }
    Size size() const { return data->size; }
    explicit operator bool() const { return data->surface != nullptr; }

    /// The part `area` of this texture as a texture of its own.
    Texture cut(const Rect& area, std::string name = {}) const;
    /// Where `area`, which lies inside the ink, is on the surface.
    Rect uvOf(const Rect& area) const;

private:
    std::shared_ptr<const Region> data;
};

} // namespace engine
