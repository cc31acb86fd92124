#pragma once

#include "engine/display/Texture.h"
#include "game/Namespace.h"

#include <vector>

namespace zentavio {

// From the shared store of `Main`.
Texture sharedTexture(const std::string& name);
std::vector<Texture> sharedFrames(const std::string& prefix);
/// The picture `prefix` + the player's language: "pauseTitle_" gives "pauseTitle_ko".
Texture localizedTexture(const std::string& prefix);

// From the running game's own store.
Texture gameTexture(const std::string& name);
std::vector<Texture> gameFrames(const std::string& prefix);

} // namespace zentavio
