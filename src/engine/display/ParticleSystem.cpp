/*
 * Simulates short-lived particles in fixed steps and draws each as a turning, fading square image.
 * Every step of the animation clock moves the living particles, drops the expired ones and then
 * emits new ones while emission lasts. Once it is over and no particle is left, the system takes
 * itself out of its parent. Particles live in the node's own coordinates, so moving the node
 * carries all of them along.
 */
#include "engine/display/ParticleSystem.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "engine/display/DrawList.h"

#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

// Seconds that pass in one step of the clock.
constexpr float STEP = 1.0F / STEPS_PER_SECOND;

float drawFrom(ParticleSettings::Range range) {
    return rng().real(range.value - range.variance, range.value + range.variance);
}

Tint blend(const Tint& from, const Tint& to, float part) {
    return {std::lerp(from.red, to.red, part), std::lerp(from.green, to.green, part),
            std::lerp(from.blue, to.blue, part), std::lerp(from.alpha, to.alpha, part)};
}

} // namespace

// A missing element or attribute reads as zero or false, since pugixml answers lookups on absent
// nodes with empty ones. Without `maxParticles`, therefore, nothing is emitted.
ParticleSettings ParticleSettings::fromXml(const pugi::xml_node& element) {
    const auto number = [&](const char* child, const char* attribute) {
        return element.child(child).attribute(attribute).as_float();
    };
    const auto range = [&](const char* child) {
        return Range{number(child, "value"), number(child, "variance")};
    };
    const auto color = [&](const char* child) {
        return Tint{number(child, "red"), number(child, "green"), number(child, "blue"),
                    number(child, "alpha")};
    };
    return {.maxParticles = element.attribute("maxParticles").as_int(),
            .isAdditive = element.attribute("additive").as_bool(),
            .lifespan = range("lifespan"),
            .speed = range("speed"),
            .angle = range("angle"),
            .startSize = range("startSize"),
            .endSize = range("endSize"),
            .spin = range("spin"),
            .positionVariance = {number("position", "xVariance"), number("position", "yVariance")},
            .gravity = {number("gravity", "x"), number("gravity", "y")},
            .startColor = color("startColor"),
            .endColor = color("endColor")};
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture texture, Seconds emitFor)
    : settings(settings), texture(std::move(texture)), emittingSteps(toSteps(emitFor)) {
    everyFrame(*this, [this] { advance(); });
}

void ParticleSystem::advance() {
    for (Particle& particle : particles) {
        particle.age += STEP;
        // Velocity changes before position, so gravity already acts on the move made in the same
        // step.
        particle.velocity = particle.velocity + settings.gravity * STEP;
        particle.position = particle.position + particle.velocity * STEP;
    }
    // Whatever survives is younger than its lifespan, which keeps `part` in `paint` below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (emittingSteps > 0) {
        --emittingSteps;
        // The rate that would keep `maxParticles` alive at the mean lifespan: 100 particles of 2
        // seconds make 50 a second. Were there 60 steps a second, each would add about 0.83, so
        // the first emits nothing, the second emits one and about 0.67 is carried over. The lower
        // bound on the lifespan prevents a division by zero.
        due += static_cast<float>(settings.maxParticles) / std::max(settings.lifespan.value, STEP) * STEP;
        for (; due >= 1; --due)
            emit();
    } else if (particles.empty()) {
        // Must stay the last thing done here, because removal ends all that an owned node owns,
        // this clock callback included.
        removeFromParent();
    }
}

void ParticleSystem::emit() {
    // Long-lived particles can fill the quota. The caller still counts this one as paid, so no
    // backlog builds up to burst out later.
    if (std::ssize(particles) >= settings.maxParticles)
        return;
    const float angle = toRadians(drawFrom(settings.angle));
    // A wide variance can draw values below zero. Sizes are held at zero, and the lifespan at one
    // step, so that `paint` never divides by zero.
    particles.push_back(
        {.position = {drawFrom({0, settings.positionVariance.x}), drawFrom({0, settings.positionVariance.y})},
         .velocity = Point{std::cos(angle), std::sin(angle)} * drawFrom(settings.speed),
         .startSize = std::max(0.0F, drawFrom(settings.startSize)),
         .endSize = std::max(0.0F, drawFrom(settings.endSize)),
         .spin = toRadians(drawFrom(settings.spin)),
         .lifespan = std::max(STEP, drawFrom(settings.lifespan))});
}

void ParticleSystem::paint(DrawList& list, const DrawState& state) const {
    DrawState own = state;
    // Replaces the blend mode handed down from above; matrix and tint are combined with it
    // instead.
    own.blend = settings.isAdditive ? platform::Blend::Add : platform::Blend::Normal;
    for (const Particle& particle : particles) {
        const float part = particle.age / particle.lifespan;
        const float size = std::lerp(particle.startSize, particle.endSize, part);
        const float cos = std::cos(particle.spin * particle.age);
        const float sin = std::sin(particle.spin * particle.age);
        // Puts the particle's centre at the origin of its own matrix, so that it spins about its
        // middle. The angle follows from age alone: a spin of 2 radians a second at age 0.5 gives
        // 1 radian.
        own.matrix = state.matrix * Matrix{cos, sin, -sin, cos, particle.position.x, particle.position.y};
        own.tint = state.tint * blend(settings.startColor, settings.endColor, part);
        list.addImage(own, texture, {-size / 2, -size / 2, size, size});
    }
}

} // namespace engine
