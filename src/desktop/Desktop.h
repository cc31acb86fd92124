#pragma once

#include "desktop/FileStore.h"
#include "desktop/LinkSharing.h"
#include "desktop/LinuxSystem.h"
#include "desktop/LocalGames.h"
#include "desktop/LocalRating.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlFiles.h"
#include "desktop/SdlScreen.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace desktop {

class Input;

/// This computer as a device. Without a display it throws `std::runtime_error`.
class Desktop {
public:
    Desktop();
    ~Desktop();

    platform::Device& device() { return services; }
    /// Also opens the sound device, for which the loading of a sound waits.
    void openWindow();
    /// Opens the window, and runs frames until the application quits or the window is closed, and returns the
    /// exit code. By then no background job is left, so the application can be destroyed.
    int run(platform::Application& application);

private:
    void handleEvents(Input& input, std::chrono::steady_clock::time_point waitUntil);
    void stopJobs();
    bool isRunning() const { return !system.exitCode; }

    SdlScreen screen;
    LinuxSystem system;
    SdlFiles files{applicationFolder()};
    SdlAudio audio{applicationFolder(), system};
    Disk disk;
    FileStore store{dataFolder(), disk};
    platform::Dialogs dialogs;
    LinkSharing sharing;
    LocalGames games{system, store, dialogs};
    LocalRating rating{system, store, dialogs, sharing};
    platform::Device services{system,  screen, audio,   files,   store,
                              dialogs, &games, nullptr, &rating, &sharing};
};

/// Says why the game cannot start, on the error stream and in a box, and returns the exit code for that.
/// The box can only show English.
int refuseToStart(const std::string& reason);

} // namespace desktop
