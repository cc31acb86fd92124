#pragma once

#include "Renderer.h"

namespace bake {

// Writes the atlas into the assets folder, in the form that its manifest asks for.
void bakeAtlas(const Atlas& atlas, Renderer& renderer, const fs::path& assets);

} // namespace bake
