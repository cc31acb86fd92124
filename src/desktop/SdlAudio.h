#pragma once

#include "platform/Audio.h"
#include "platform/System.h"

#include <array>
#include <future>

namespace desktop {

/// Ogg files are music: streamed, one at a time, and always in the centre. All else is decoded when loaded.
class SdlAudio : public platform::Audio {
public:
    static constexpr int CHANNELS = 32;

    /// The device opens on a thread of its own; only `load` waits for it.
    SdlAudio(std::string applicationFolder, platform::System& system);
    ~SdlAudio() override;

    std::shared_ptr<platform::Sound> load(const std::string& path) override;
    std::unique_ptr<platform::Channel> play(const std::shared_ptr<platform::Sound>& sound, int repetitions,
                                            float volume, float panning) override;

private:
    class EffectVoice;
    class MusicVoice;
    class Handle;

    void releaseFinishedEffects();

    std::string root;
    std::shared_future<bool> isOpen;
    // Each playing is a new voice, and handles hold it weakly: they cannot reach the channel's next user.
    std::array<std::shared_ptr<platform::Channel>, CHANNELS> effects;
    std::shared_ptr<platform::Channel> music;
};

} // namespace desktop
