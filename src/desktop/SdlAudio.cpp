/*
 * Plays sounds through SDL_mixer, with short effects on numbered channels and one tune at a time
 * on the music stream. `load` wraps the decoded data in a type that tells `play` which of the two
 * it is. `play` makes a voice, keeps it in `effects` or `music`, and returns a handle that does
 * not keep the voice alive. Effect channels become free again only through
 * `releaseFinishedEffects`, which runs before each search for one.
 */
#include "desktop/SdlAudio.h"

#include "desktop/SdlPointer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace desktop {

namespace {

/// Of the mixer's 128. Sounds add up, and in a fast round several of the loudest fall together.
constexpr int FULL_VOLUME = 40;

// Owns the mixer's data, and its type is what the casts in `play` go by.
template <typename T>
struct Loaded : platform::Sound {
    explicit Loaded(SdlPointer<T> data) : data{std::move(data)} {}
    SdlPointer<T> data;
};
using Effect = Loaded<Mix_Chunk>;
using Music = Loaded<Mix_Music>;

template <typename T>
std::shared_ptr<platform::Sound> own(T* data, void (*destroy)(T*)) {
    return data ? std::make_shared<Loaded<T>>(SdlPointer<T>{data, destroy}) : nullptr;
}

int level(float share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.F, 1.F) * static_cast<float>(full)));
}

} // namespace

class SdlAudio::EffectVoice : public platform::Channel {
public:
    EffectVoice(std::shared_ptr<Effect> effect, int channel) : effect{std::move(effect)}, channel{channel} {}

    // The mixer counts the repeats after the first playing, so 1 becomes 0. For music, below, it
    // counts the playings themselves.
    bool start(int repetitions) { return Mix_PlayChannel(channel, effect->data.get(), repetitions - 1) >= 0; }
    bool isPlaying() const override { return Mix_Playing(channel) != 0; }
    void stop() override { Mix_HaltChannel(channel); }
    void setVolume(float volume, float panning) override {
        Mix_Volume(channel, level(volume, FULL_VOLUME));
        // Only the far side gets quieter: a panning of 0.5 gives 128 on the left, and 1.5 is
        // clamped to 255 on the right.
        Mix_SetPanning(channel, level(1 - panning, UINT8_MAX), level(1 + panning, UINT8_MAX));
    }

private:
    // Keeps the samples from being freed while the mixer still plays them.
    std::shared_ptr<Effect> effect;
    int channel;
};

class SdlAudio::MusicVoice : public platform::Channel {
public:
    explicit MusicVoice(std::shared_ptr<Music> music) : music{std::move(music)} {}

    bool start(int repetitions) {
        isEndless = repetitions == INT_MAX;
        const bool hasStarted = Mix_PlayMusic(music->data.get(), repetitions) == 0;
        // The volume was set before `isEndless` was known and before there was a tune to pause, so
        // a muted tune is put to rest here.
        restWhileSilent();
        return hasStarted;
    }
    bool isPlaying() const override { return Mix_PlayingMusic() != 0; }
    void stop() override { Mix_HaltMusic(); }
    void setVolume(float volume, float /*panning*/) override {
        Mix_VolumeMusic(level(volume, FULL_VOLUME));
        restWhileSilent();
    }

private:
    /// Decoding a muted tune would be most of what the game costs in the background.
    void restWhileSilent() const {
        // A tune with an end must run on even when muted: paused, it would count as playing for
        // good.
        if (!isEndless)
            return;
        // -1 asks for the volume without changing it.
        if (Mix_VolumeMusic(-1) == 0)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }

    std::shared_ptr<Music> music;
    bool isEndless = false;
};

class SdlAudio::Handle : public platform::Channel {
public:
    explicit Handle(std::weak_ptr<Channel> voice) : voice{std::move(voice)} {}

    // A handle may outlive its voice, and then does nothing. The check and the lock are separate
    // steps, so voices must not be released on another thread meanwhile.
    bool isPlaying() const override { return !voice.expired() && voice.lock()->isPlaying(); }
    void setVolume(float volume, float panning) override {
        if (isPlaying())
            voice.lock()->setVolume(volume, panning);
    }
    void stop() override {
        if (isPlaying())
            voice.lock()->stop();
    }

private:
    std::weak_ptr<Channel> voice;
};

SdlAudio::SdlAudio(std::string applicationFolder, platform::System& system,
                   std::chrono::milliseconds patience)
    : root{std::move(applicationFolder)}, device{system, patience} {}

std::shared_ptr<platform::Sound> SdlAudio::load(const std::string& path) {
    // `play` casts this plain sound to neither kind and returns null, so callers need no special
    // case. A null from `load` means that the file could not be opened or decoded.
    if (!device.waitUntilOpen())
        return std::make_shared<platform::Sound>(); // never heard, but no fault of the file's
    SDL_RWops* file = SDL_RWFromFile((root + "/" + path).c_str(), "rb");
    if (!file)
        return nullptr;
    // SDL_TRUE hands the open file to the mixer, which closes it on failure too.
    if (path.ends_with(".ogg"))
        return own(Mix_LoadMUSType_RW(file, MUS_OGG, SDL_TRUE), Mix_FreeMusic);
    return own(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
}

std::unique_ptr<platform::Channel> SdlAudio::play(const std::shared_ptr<platform::Sound>& sound,
                                                  int repetitions, float volume, float panning) {
    const auto start = [&](std::shared_ptr<platform::Channel>& slot, auto voice) {
        // Should the start fail, the voice stays in its slot but is not playing, so a later
        // clean-up or tune removes it.
        slot = voice;
        voice->setVolume(volume, panning); // first, so that not a sample is heard at the old volume
        return voice->start(std::max(repetitions, 1)) ? std::make_unique<Handle>(voice) : nullptr;
    };
    if (auto tune = std::dynamic_pointer_cast<Music>(sound)) {
        // Comes before `start`, which sets the music volume and would otherwise change the old
        // tune's loudness.
        Mix_HaltMusic();
        return start(music, std::make_shared<MusicVoice>(std::move(tune)));
    }
    auto effect = std::dynamic_pointer_cast<Effect>(sound);
    if (!effect)
        return nullptr;
    releaseFinishedEffects();
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (!effects[channel])
            return start(effects[channel], std::make_shared<EffectVoice>(std::move(effect), channel));
    // All channels are busy: the new effect is dropped rather than cutting off another.
    return nullptr;
}

void SdlAudio::releaseFinishedEffects() {
    for (auto& voice : effects)
        if (voice && !voice->isPlaying())
            voice.reset();
}

} // namespace desktop
