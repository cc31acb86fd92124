#pragma once

#include "engine/display/Node.h"
#include "game/Namespace.h"

namespace zentavio::Filters {

/// By default, the darkened look of a pressed button. 0 takes it off again.
inline Node& adjustBrightness(Node& target, float val = -0.1F) {
    target.brightness = val;
    return target;
}

inline void showPressed(Node& target, bool isPressed) {
    isPressed ? adjustBrightness(target) : adjustBrightness(target, 0);
}

} // namespace zentavio::Filters
