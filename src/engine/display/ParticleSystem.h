#pragma once

#include "engine/core/Time.h"
#include "engine/display/Node.h"
#include "engine/display/Texture.h"

#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

struct ParticleSettings {
    /// Drawn uniformly within `variance` of `value`.
    struct Range {
        float value = 0, variance = 0;
    };

    static ParticleSettings fromXml(const pugi::xml_node& element);

    int maxParticles = 0;
    bool isAdditive = false;
    Range lifespan, speed, angle, startSize, endSize, spin; // seconds, stage units and degrees
    Point positionVariance, gravity;
    Tint startColor, endColor;
};

/// Emits particles around its origin on the animation clock, and removes itself when the last one is gone.
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleSettings& settings, Texture texture, Seconds emitFor);

    Rect localBounds() const override { return {}; }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        Point position, velocity;
        float startSize, endSize, spin, lifespan;
        float age = 0;
    };

    void advance();
    void emit();

    ParticleSettings settings;
    Texture texture;
    int emittingSteps;
    float due = 0; // particles owed to the emission rate
    std::vector<Particle> particles;
};

} // namespace engine
