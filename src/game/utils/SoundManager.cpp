/*
 * Keeps two lists under the same names: the sounds that may be played, and the latest channel of
 * each one started. Stopping and muting work on the channels, so they reach only what the second
 * list still holds.
 */
#include "game/utils/SoundManager.h"

#include "engine/Services.h"

namespace zentavio {

void SoundManager::addSound(const std::string& name, std::shared_ptr<platform::Sound> sound) {
    // A null sound removes the name, so a later playSound warns instead of playing an old sound.
    if (sound)
        sounds[name] = std::move(sound);
    else
        sounds.erase(name);
}

void SoundManager::addSoundFor(Node& user, const std::string& name, const AssetStore& store) {
    addSound(name, store.getSound(name));
    user.removedFromStage.connectOnce(user, [this, name] { removeSound(name); });
}

void SoundManager::removeSound(const std::string& name) {
    if (sounds.erase(name) == 0)
        warn("the sound \"" + name + "\" is not registered");
    // With its channel forgotten, the sound can no longer be reached by stopSound or muteAll.
    currPlayingSounds.erase(name);
}

bool SoundManager::soundIsPlaying(const std::string& name) const {
    const auto playing = currPlayingSounds.find(name);
    return playing != currPlayingSounds.end() && playing->second.channel->isPlaying();
}

void SoundManager::playSound(const std::string& name, float volume, int repetitions, float panning) {
    const auto sound = sounds.find(name);
    if (sound == sounds.end())
        return warn("the sound \"" + name + "\" is not registered");
    // A muted sound still starts, at volume 0, but its wanted volume is kept. One started at 0.6
    // while muted therefore rises to 0.6 when muteAll(false) is called.
    if (auto channel = device().audio.play(sound->second, repetitions, isMuted ? 0 : volume, panning))
        currPlayingSounds[name] = {std::move(channel), volume};
}

void SoundManager::stopSound(const std::string& name) {
    // A name that is not playing yields an empty handle, and nothing happens.
    if (const auto playing = currPlayingSounds.extract(name))
        playing.mapped().channel->stop();
}

void SoundManager::stopAllSounds() {
    for (const auto& [name, playing] : currPlayingSounds)
        playing.channel->stop();
    currPlayingSounds.clear();
}

void SoundManager::muteAll(bool mute) {
    for (const auto& [name, playing] : currPlayingSounds)
        playing.channel->setVolume(mute ? 0 : playing.volume, 0);
    isMuted = mute;
}

} // namespace zentavio
