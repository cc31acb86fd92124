#include "desktop/SoundDevice.h"

#include "desktop/SdlPointer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace desktop {

namespace {

constexpr const char* USUAL_DRIVER = nullptr;
constexpr const char* SILENT_DRIVER = "dummy";
constexpr int SAMPLE_RATE = 44100, STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;        // 23 ms
constexpr int SILENT_BUFFER_FRAMES = 4096; // nobody hears the delay, and it wakes less often

enum class Answer { Sound, Silence, Failure };

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the error stream with its search for one. This holds for as long as the
/// returned library stays loaded.
SdlPointer<void> hushAlsa() {
    SdlPointer<void> alsa{SDL_LoadObject("libasound.so.2"), SDL_UnloadObject};
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa.get(), "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
    return alsa;
}

/// The subsystem is started on the driver that cannot block. Changing drivers later needs no hint, and leaves
/// alone the books that SDL keeps for all subsystems together.
void startSubsystem() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, SILENT_DRIVER, SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // SDL studies the processor at the first question, unlocked. Workers that race to it fail to load.
    SDL_HasSSE2();
}

bool openOn(const char* driver, int bufferFrames) {
    return SDL_AudioInit(driver) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, bufferFrames, nullptr, 0) == 0;
}

Answer openMixer(int channels) {
    const auto alsa = hushAlsa();
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // now, or the worker threads would race to do it
    const bool hasSound = openOn(USUAL_DRIVER, BUFFER_FRAMES);
    if (!hasSound && !openOn(SILENT_DRIVER, SILENT_BUFFER_FRAMES))
        return Answer::Failure;
    Mix_AllocateChannels(channels);
    return hasSound ? Answer::Sound : Answer::Silence;
}

void closeMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_AudioQuit();
}

/// Unlike that of `std::async`, this future can be dropped while the work goes on.
std::future<void> runDetached(std::function<void()> work) {
    std::packaged_task<void()> task{[work = std::move(work)] {
        work();
        SDL_TLSCleanup();
    }};
    std::future<void> end = task.get_future();
    std::thread{std::move(task)}.detach();
    return end;
}

} // namespace

struct SoundDevice::Opening {
    void change(const std::function<void()>& edit) {
        const std::lock_guard lock{mutex};
        edit();
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::chrono::steady_clock::time_point> deadline; // once it has begun
    std::optional<Answer> answer;
    std::optional<bool> isUsable; // decided once: an answer that comes too late changes nothing
};

SoundDevice::SoundDevice(platform::System& system, std::chrono::milliseconds patience)
    : system{system}, patience{patience}, opening{std::make_shared<Opening>()} {}

SoundDevice::~SoundDevice() {
    const std::lock_guard lock{opening->mutex};
    // What is still stuck on the server is left to the end of the process.
    if (opening->answer && runDetached(closeMixer).wait_for(patience / 4) == std::future_status::ready)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::open(int channels) {
    startSubsystem();
    opening->change([this] { opening->deadline = std::chrono::steady_clock::now() + patience; });
    runDetached([shared = opening, channels] {
        const Answer answer = openMixer(channels);
        shared->change([&] { shared->answer = answer; });
    });
}

bool SoundDevice::waitUntilOpen() {
    auto& [mutex, changed, deadline, answer, isUsable] = *opening;
    std::unique_lock lock{mutex};
    changed.wait(lock, [this] { return opening->deadline || opening->isUsable.has_value(); });
    if (deadline)
        changed.wait_until(lock, *deadline,
                           [this] { return opening->answer || opening->isUsable.has_value(); });
    if (!isUsable.has_value()) {
        isUsable = answer && answer != Answer::Failure;
        if (answer != Answer::Sound)
            system.warn(answer ? "no sound device: playing without sound"
                               : "the sound device does not answer: playing without sound");
    }
    return *isUsable;
}

void SoundDevice::stopWaiting() {
    opening->change([this] { opening->isUsable = opening->isUsable.value_or(false); });
}

} // namespace desktop
