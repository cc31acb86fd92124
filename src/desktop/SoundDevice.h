#pragma once

#include "platform/System.h"

namespace desktop {

/// Starts the mixer. Where there is no sound device it warns and mixes into nothing, so that sounds still
/// load and last as long as they should. False when even that fails.
bool openSoundDevice(platform::System& system, int channels);
void closeSoundDevice();

} // namespace desktop
