#pragma once

#include "engine/display/Color.h"
#include "engine/display/Texture.h"

#include <span>
#include <vector>

namespace engine {

/// What a node inherits from those above it when it is drawn.
struct DrawState {
    Matrix matrix; // to window pixels
    Tint tint;
    Rect clip; // window pixels
    platform::Blend blend = platform::Blend::Normal;
};

/// Collects one frame's triangles into as few draw calls as will give the same picture.
class DrawList {
public:
    void begin(Point pixelsPerUnit);
    void finish();

    /// Draws the part `source` of the texture stretched over `target`.
    void addImage(const DrawState& state, const Texture& texture, const Rect& source, const Rect& target);
    void addImage(const DrawState& state, const Texture& texture, const Rect& target) {
        addImage(state, texture, Rect::of(texture.size()), target);
    }
    void addRect(const DrawState& state, const Rect& target);
    /// Fills, with a smooth edge, an outline all of which can be seen from the origin.
    void addFan(const DrawState& state, std::span<const Point> outline);

    const std::vector<platform::Batch>& batches() const { return list; }
    /// How large a stage unit is in the window.
    Point pixelsPerUnit() const { return unit; }

private:
    using SurfacePtr = std::shared_ptr<platform::Surface>;

    platform::Batch& batchFor(const DrawState& state, const SurfacePtr& surface, const Rect& area);

    std::vector<platform::Batch> list;      // those from `used` on only lend their memory
    std::vector<std::vector<Rect>> covered; // by each batch
    std::size_t used = 0;
    Point unit{1, 1};
};

} // namespace engine
