/*
 * Counts a game's seconds down, one tick at a time, and adds a pulse and warning sounds for the
 * last ten. Ticks keep arriving during a pause or while an answer is checked, but they are
 * ignored, so neither takes time off the clock. At 0 the timer ends its own ticks before it tells
 * the game.
 */
#include "game/comps/common/GameTimer.h"

#include "engine/core/Clocks.h"
#include "engine/display/Image.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {
namespace {

constexpr int HURRY_UP_AT = 10;

} // namespace

GameTimer::GameTimer(NameSignal& signal) : signal(signal), crtTime(MiniGameBase::timeLimit) {
    addCentered<Image>({}, sharedTexture("timer"));
    secondsText = &addCentered<TextField>({}, Size{70, 50}, std::to_string(crtTime),
                                          TextStyle{.font = "whiteFont", .size = 44, .color = WHITE});
    onPauseResumeGame(*this, [this](bool isPause) { isPaused = isPause; });
}

void GameTimer::start() {
    ticks = everyPeriod(*this, 1s, [this] { tick(); });
}

void GameTimer::pause() {
    isPaused = true;
    pulse.pause();
}

void GameTimer::resume() {
    isPaused = false;
    // Above the limit the pulse stays halted, because addTime may have paused it when the player
    // won time.
    if (crtTime <= HURRY_UP_AT)
        pulse.resume();
}

void GameTimer::addTime(int seconds) {
    // The end is final: time won after the count has reached 0 does not revive the clock.
    if (crtTime == 0)
        return;
    // From 8, five more seconds make 13; three ticks later the count is at 10 again and hurryUp
    // builds a new pulse.
    crtTime += seconds;
    Main::sfxManager.stopSound("clockTic");
    pulse.pause();
}

void GameTimer::stop() {
    clearDC();
    pulse.kill();
    Main::sfxManager.stopSound("clockTic");
}

void GameTimer::tick() {
    if (MiniGameBase::isValidating || isPaused)
        return;
    secondsText->setText(std::to_string(--crtTime));
    if (crtTime == HURRY_UP_AT)
        hurryUp();
    if (crtTime == 0) {
        stop();
        // Killing the pulse can leave the clock at a size between 1 and 1.2.
        setScale(1);
        Main::bgmManager.stopAllSounds();
        signal.send(GameEvent::TIME_OVER);
    }
}

void GameTimer::hurryUp() {
    pulse.kill();
    setScale(1);
    pulse = tween(*this, 0.5s).scaleTo(1.2F).forever();
    Main::sfxManager.playSound("clockTic", 1, 100);
    Main::narrationManager.playSound("hurryUp");
}

} // namespace zentavio
