#pragma once

#include "platform/System.h"

#include <chrono>
#include <memory>

namespace desktop {

/// The mixer's device. A sound server may never answer, so it is spoken to only on threads that can be left
/// behind. Where there is no device it warns and mixes into nothing, so that sounds still load and last as
/// long as they should.
class SoundDevice {
public:
    /// `patience` is how long opening may take; the rest of the run is silent when it takes longer.
    SoundDevice(platform::System& system, std::chrono::milliseconds patience);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Begins to open it. That reads SDL's hints, which have no lock: nothing may set one from now on.
    void open(int channels);
    /// False when the mixer must not be used. Safe on any thread.
    bool waitUntilOpen();
    /// Ends every wait, present and future.
    void stopWaiting();

private:
    struct Opening;

    platform::System& system;
    std::chrono::milliseconds patience;
    std::shared_ptr<Opening> opening; // shared with the thread
};

} // namespace desktop
