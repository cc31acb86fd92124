#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

namespace zentavio {

/// A spinner on a veil that takes every touch, for a screen that is still loading.
class SpinerSP : public Container {
public:
    SpinerSP(float width, float height, float veilAlpha = 0.01F);
};

} // namespace zentavio
