#pragma once

#include "Renderer.h"

namespace bake {

// The sprites in rows, each in its frame with its name and size beneath.
Bitmap contactSheet(const std::vector<Sprite>& sprites);

} // namespace bake
