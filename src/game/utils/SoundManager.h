#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/display/Node.h"
#include "game/Namespace.h"

#include <limits>

namespace zentavio {

/// Plays sounds by name, and mutes all of them at once. Of a name played twice it follows only the later
/// play.
class SoundManager {
public:
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    void addSound(const std::string& name, std::shared_ptr<platform::Sound> sound);
    /// Registers the store's sound of that name until `user` leaves the stage.
    void addSoundFor(Node& user, const std::string& name, const AssetStore& store);
    /// If it is playing, it plays on to its end.
    void removeSound(const std::string& name);
    bool soundIsAdded(const std::string& name) const { return sounds.contains(name); }
    bool soundIsPlaying(const std::string& name) const;

    void playSound(const std::string& name, float volume = 1, int repetitions = 1, float panning = 0);
    void stopSound(const std::string& name);
    void stopAllSounds();
    /// Also holds for the sounds played later.
    void muteAll(bool mute = true);

private:
    struct Playing {
        std::unique_ptr<platform::Channel> channel;
        float volume;
    };

    std::map<std::string, std::shared_ptr<platform::Sound>> sounds;
    std::map<std::string, Playing> currPlayingSounds;
    bool isMuted = false;
};

} // namespace zentavio
