#pragma once

#include "engine/core/Random.h"
#include "platform/Device.h"

// Short ways to what the living `Runtime` holds.
namespace engine {

platform::Device& device();
/// The one source of chance.
Random& rng();
void warn(const std::string& message);
/// Ends the touch under way, if there is one, as cancelled.
void cancelTouch();

} // namespace engine
