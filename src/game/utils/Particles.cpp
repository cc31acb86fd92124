/*
 * Reads particle settings from XML in the shared asset store, so that store must hold the named
 * settings before a burst is asked for.
 */
#include "game/utils/Particles.h"

#include "game/Main.h"
#include "game/Pictures.h"

#include <pugixml.hpp>

namespace zentavio {

ParticleSettings sharedParticles(const std::string& name) {
    return ParticleSettings::fromXml(Main::assetManager->getXml(name));
}

void addBurst(Container& parent, Point place, const std::string& settings, const std::string& texture) {
    parent.addAt<ParticleSystem>(place, sharedParticles(settings), sharedTexture(texture), 0.2s);
}

} // namespace zentavio
