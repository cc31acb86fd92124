#pragma once

#include "engine/display/Image.h"
#include "game/Pictures.h"

namespace zentavio::blockCounting {

/// One cell of a pile: a cube in its layer's colour, or nothing.
struct Cube : Image {
    void update(int index) { setTexture(gameTexture("cube_" + std::to_string(index))); }
};

} // namespace zentavio::blockCounting
