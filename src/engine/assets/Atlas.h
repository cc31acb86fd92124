#pragma once

#include "engine/display/Texture.h"

namespace pugi {
class xml_node;
} // namespace pugi

namespace engine {

/// The pictures that an atlas's description names on its page. Each "SubTexture" counts in pixels, "density"
/// of them to a stage unit. Its text lists its patches: x, y, width and height on the page, then in the
/// picture.
std::vector<Texture> readAtlas(const pugi::xml_node& atlas, const Texture& page);

} // namespace engine
