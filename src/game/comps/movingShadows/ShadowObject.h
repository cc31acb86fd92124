#pragma once

#include "engine/display/Image.h"
#include "game/Pictures.h"

#include <algorithm>

namespace zentavio::movingShadows {

/// A picture in black, placed by its centre.
class ShadowObject : public Image {
public:
    static constexpr float SCALE = 1.2F;

    explicit ShadowObject(const std::string& id) : Image(gameTexture(id)) {
        tint = BLACK;
        centerPivot();
        setScale(SCALE);
    }

    const std::string& id() const { return texture().name(); }
    /// Of the circle that meets the walls and the other shadows.
    float radius() const { return SCALE * std::max(size.width, size.height) / 2; }
    void hideShadow() { tint = WHITE; }

    float velocityX = 0, velocityY = 0; // pixels a frame
};

} // namespace zentavio::movingShadows
