#pragma once

#include "engine/display/Container.h"
#include "engine/display/ParticleSystem.h"
#include "game/Namespace.h"

namespace zentavio {

ParticleSettings sharedParticles(const std::string& name);
/// A short burst from shared settings and a shared picture, which removes itself.
void addBurst(Container& parent, Point place, const std::string& settings = "starPop",
              const std::string& texture = "starParticle");

} // namespace zentavio
