#pragma once

#include "engine/display/Container.h"
#include "game/comps/movingShadows/ShadowObject.h"

namespace zentavio::movingShadows {

/// The area in which the shadows drift and spin. They pass through each other; only the walls turn them.
class BouncingObjectsContainer : public Container {
public:
    static constexpr Size WALLS{640, 500};

    void createShadow(const std::string& id);
    void removeAllShadows();
    /// Shows it in its own colours, with a burst. It moves on.
    void removeShadow(const std::string& id);
    /// One frame.
    void loop();

    float rotationSpeed = 0; // radians a frame

private:
    /// A free spot; when the others leave none, the least crowded one that was tried.
    Point findSpot(float radius) const;
    /// How far a circle stays from the walls and the shadows; negative when it cuts into one.
    float clearance(Point centre, float radius) const;

    std::vector<ShadowObject*> _shadowsArr;
};

} // namespace zentavio::movingShadows
