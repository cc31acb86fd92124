#pragma once

#include "engine/core/Random.h"
#include "platform/Device.h"

// Short ways to what the living `Runtime` holds.
namespace engine {

class Node;

platform::Device& device();
/// The one source of chance.
Random& rng();
void warn(const std::string& message);
/// Ends the touch under way, if there is one, as cancelled.
void cancelTouch();
/// The touch under way began on this node, or inside it.
bool isTouched(const Node& node);

} // namespace engine
