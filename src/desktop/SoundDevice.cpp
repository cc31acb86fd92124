#include "desktop/SoundDevice.h"

#include "desktop/SdlPointer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace desktop {

namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;        // 23 ms
constexpr int SILENT_BUFFER_FRAMES = 4096; // nobody hears the delay, and it wakes less often

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the error stream with its search for one. This holds for as long as the
/// returned library stays loaded.
SdlPointer<void> hushAlsa() {
    SdlPointer<void> alsa{SDL_LoadObject("libasound.so.2"), SDL_UnloadObject};
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa.get(), "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
    return alsa;
}

bool openMixer(int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, bufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

bool openSoundDevice(platform::System& system, int channels) {
    const auto alsa = hushAlsa();
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // now, or the worker threads would race to do it
    if (!openMixer(BUFFER_FRAMES)) {
        system.warn("no sound device: playing without sound");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool isOpen = openMixer(SILENT_BUFFER_FRAMES);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!isOpen)
            return false;
    }
    Mix_AllocateChannels(channels);
    return true;
}

void closeSoundDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace desktop
