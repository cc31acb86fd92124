#pragma once

#include "ScopedVariable.h"
#include "TemporaryFolder.h"
#include "desktop/Descriptor.h"
#include "desktop/LinuxSystem.h"
#include "desktop/SdlAudio.h"
#include "platform/Application.h"

#include <sys/stat.h>

#include <algorithm>

namespace desktop {

/// The real mixer on SDL's disk driver. It writes into a short pipe, so it mixes only as fast as it is
/// listened to, and keeps step with a test however fast that runs.
class RecordedAudio {
public:
    explicit RecordedAudio(const std::string& applicationFolder)
        : audio{applicationFolder, system, std::chrono::minutes{1}} {
        audio.open();
        pipe.emplace(pipePath, O_RDONLY);
        fcntl(pipe->number, F_SETPIPE_SZ, 4096);
    }
    ~RecordedAudio() {
        drain = std::jthread{[this] {
            for (char rest[4096]; read(pipe->number, rest, sizeof rest) > 0;) {
            }
        }};
    }

    /// The highest sample of the next step's time, where full scale is 1.
    float listen() {
        std::array<std::int16_t, 2 * 44100 / platform::STEPS_PER_SECOND> samples{};
        for (ssize_t filled = 0, more = 1; more > 0; filled += more)
            more = read(pipe->number, reinterpret_cast<char*>(&samples) + filled, sizeof samples - filled);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max<float>(-lowest, highest) / INT16_MAX;
    }

private:
    static std::string makePipe(const std::string& path) {
        mkfifo(path.c_str(), 0600);
        return path;
    }

    TemporaryFolder folder;
    std::string pipePath = makePipe(folder / "mix");
    ScopedVariable variables[3]{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", pipePath}, {"SDL_DISKAUDIODELAY", "0"}};
    LinuxSystem system;
    std::optional<Descriptor> pipe;
    std::jthread drain; // lets the mixer come to its end

public:
    SdlAudio audio;
};

} // namespace desktop
