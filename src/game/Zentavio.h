#pragma once

#include "engine/core/Time.h"
#include "game/events/Signals.h"
#include "game/gameDatas/UserData.h"

namespace engine {
class Runtime;
}
namespace platform {
struct Device;
}

namespace zentavio {

/// The app: start-up, the lifecycle, and the state that all of it shares. One lives at a time, and each
/// starts afresh.
class Zentavio : public platform::Application, private Owner {
public:
    static constexpr auto TRAINING_MODE = "trainingMode", TEST_MODE = "testMode";
    static constexpr auto MAIN_BGM = "mainBGM", GAME_BGM = "miniGameBGM";
    static constexpr auto FIELDS_ARR = FIELD_IDS;
    static constexpr int LEVEL_UP_INTERVAL = 10; // training games

    static inline MessageSignal globalSignal;
    static inline UserData userData;
    static inline std::string gameMode;
    static inline std::string crtBGM;

    static bool checkSignedIn();
    static void showExitMessage();

    explicit Zentavio(platform::Device& device);
    ~Zentavio() override;

    void onPointer(const platform::PointerEvent& event) override;
    void onBackButton() override;
    void onDeactivate() override;
    void onActivate() override;
    void onResize() override;
    void onExpose() override;
    int frameRate() const override;
    void step() override;
    void draw() override;

private:
    void showRoot();
    void applyScreenMode(std::string_view screenType);
    void announceActivation();

    std::unique_ptr<Runtime> engine;
    std::int64_t leftAt = 0;      // on the uptime clock, for the background
    bool isActivationDue = false; // "activate" is sent at the start of the next step
};

} // namespace zentavio
