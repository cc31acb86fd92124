#pragma once

#include "desktop/SoundDevice.h"
#include "platform/Audio.h"

#include <array>

namespace desktop {

/// Ogg files are music: streamed, one at a time, and always in the centre. All else is decoded when loaded.
class SdlAudio : public platform::Audio {
public:
    static constexpr int CHANNELS = 32;

    SdlAudio(std::string applicationFolder, platform::System& system,
             std::chrono::milliseconds patience = std::chrono::milliseconds{1500});

    /// The device opens on a thread of its own. Only `load` waits for it, until `stopWaiting` at the latest.
    void open() { device.open(CHANNELS); }
    void stopWaiting() { device.stopWaiting(); }

    std::shared_ptr<platform::Sound> load(const std::string& path) override;
    std::unique_ptr<platform::Channel> play(const std::shared_ptr<platform::Sound>& sound, int repetitions,
                                            float volume, float panning) override;

private:
    class EffectVoice;
    class MusicVoice;
    class Handle;

    void releaseFinishedEffects();

    std::string root;
    SoundDevice device; // before the voices, to outlive them
    // Each playing is a new voice, and handles hold it weakly: they cannot reach the channel's next user.
    std::array<std::shared_ptr<platform::Channel>, CHANNELS> effects;
    std::shared_ptr<platform::Channel> music;
};

} // namespace desktop
