/*
 * Moves blackened pictures about a walled area, one step for each call of loop(). createShadow()
 * finds a spot, takes the direction from the picture's random angle and adds the shadow to
 * _shadowsArr, the list that placing, moving and uncovering all read. Uncovering leaves a shadow
 * in that list; only removeAllShadows() empties it.
 */
#include "game/comps/movingShadows/BouncingObjectsContainer.h"

#include "engine/Services.h"
#include "game/miniGames/MiniGameBase.h"

#include <cmath>

namespace zentavio::movingShadows {
namespace {

constexpr float SPEED = 3;
constexpr int MAX_TRIES = 2000;

/// Along one axis. A shadow that is past a wall but already on its way back keeps its direction.
float bounced(float velocity, float place, float radius, float farWall) {
    // With radius 50, a shadow at 30 moving at -3 is turned to 3. At 33 it is still past the wall
    // but keeps 3, where a test of the place alone would flip it back.
    const bool isLeaving = velocity < 0 ? place - radius < 0 : place + radius > farWall;
    return isLeaving ? -velocity : velocity;
}

} // namespace

void BouncingObjectsContainer::createShadow(const std::string& id) {
    auto& shadow = add<ShadowObject>(id);
    // Measured before the shadow joins _shadowsArr, or it would count as its own obstacle.
    shadow.moveTo(findSpot(shadow.radius()));
    shadow.rotation = toRadians(static_cast<float>(rng().integer(0, 359)));
    shadow.velocityX = std::cos(shadow.rotation) * SPEED;
    shadow.velocityY = std::sin(shadow.rotation) * SPEED;
    _shadowsArr.push_back(&shadow);
}

Point BouncingObjectsContainer::findSpot(float radius) const {
    const auto anywhere = [] { return Point{rng().real(0, WALLS.width), rng().real(0, WALLS.height)}; };
    Point best = anywhere();
    if (_shadowsArr.empty())
        return best;
    for (int tries = 1; tries < MAX_TRIES && clearance(best, radius) <= 0; ++tries)
        if (const Point spot = anywhere(); clearance(spot, radius) > clearance(best, radius))
            best = spot;
    return best;
}

float BouncingObjectsContainer::clearance(Point centre, float radius) const {
    float room = std::min({centre.x, centre.y, WALLS.width - centre.x, WALLS.height - centre.y});
    for (const ShadowObject* other : _shadowsArr)
        room = std::min(room, (other->position() - centre).length() - other->radius());
    // A centre 100 from the nearest wall and 90 from a shadow of radius 30 has room 60; a circle
    // of radius 40 then clears by 20.
    return room - radius;
}

void BouncingObjectsContainer::removeAllShadows() {
    for (ShadowObject* shadow : std::exchange(_shadowsArr, {}))
        shadow->removeFromParent();
}

void BouncingObjectsContainer::removeShadow(const std::string& id) {
    for (ShadowObject* shadow : _shadowsArr)
        if (shadow->id() == id) {
            shadow->hideShadow();
            MiniGameBase::playPang(*this, shadow->position());
        }
}

void BouncingObjectsContainer::loop() {
    for (ShadowObject* shadow : _shadowsArr) {
        shadow->velocityX = bounced(shadow->velocityX, shadow->x, shadow->radius(), WALLS.width);
        shadow->velocityY = bounced(shadow->velocityY, shadow->y, shadow->radius(), WALLS.height);
        shadow->x += shadow->velocityX;
        shadow->y += shadow->velocityY;
        shadow->rotation += rotationSpeed;
    }
}

} // namespace zentavio::movingShadows
