/*
 * Opens and closes a round of play. The constructor silences the background music and runs the
 * countdown, whose completion leads to showGo; when that picture has faded, START_GAME goes out
 * and the game music starts. The owner later calls showTimeOver, which reuses the same container
 * for the closing drop. The outcome leaves through the signal reference, so that signal must
 * outlive this object.
 */
#include "game/comps/common/ReadyGo.h"

#include "engine/display/MovieClip.h"
#include "engine/tween/Tween.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/comps/common/Background.h"

namespace zentavio {
namespace {

constexpr Point WORD_PLACE{320, 420};

} // namespace

ReadyGo::ReadyGo(NameSignal& signal) : signal(signal) {
    Main::bgmManager.stopAllSounds();
    add<Backdrop>();
    auto& ready = addCentered<Image>(WORD_PLACE, sharedTexture("ready"));
    auto& numbers = addCentered<MovieClip>({320, 640}, sharedFrames("num_"), 1, false);
    // Connected before play(), so the end of the clip cannot be missed.
    numbers.complete.connect(*this, [this, &ready, &numbers] {
        ready.removeFromParent();
        numbers.removeFromParent();
        showGo();
    });
    numbers.play();
    Main::narrationManager.playSound("ready");
    Main::sfxManager.playSound("countDown", 0.8F);
}

void ReadyGo::showGo() {
    auto& go = addCentered<Image>(WORD_PLACE, sharedTexture("go"));
    Main::narrationManager.playSound("go");
    // The picture stands for half a second, then grows and fades for another half, so play starts
    // about one second after this call.
    tween(go, 0.5s).scaleTo(1.5F).fadeTo(0).delay(0.5s).then([this] {
        signal.send(GameEvent::START_GAME);
        Main::bgmManager.playSound(Zentavio::GAME_BGM, 0.7F, SoundManager::ENDLESS);
        Zentavio::crtBGM = Zentavio::GAME_BGM;
    });
}

void ReadyGo::showTimeOver() {
    removeChildren();
    // Raised above its siblings so that the half-transparent quad dims them.
    bringToFront();
    add<Quad>(Config::STAGE, BLACK, 0.5F);
    auto& gameOver = addCentered<Image>({320, 0}, sharedTexture("gameOver"));
    Main::sfxManager.playSound("gameOver");
    Main::narrationManager.playSound("gameOverNar");

    Timeline drop{*this};
    drop.append(gameOver, 0.7s).moveTo(Config::STAGE.center()).ease(bounceOut);
    // 0.7 s of falling and 1.5 s of rest put the closing event about 2.2 s after the call.
    drop.wait(1.5s).then([this, &gameOver] {
        gameOver.visible = false;
        const bool isTest = Zentavio::gameMode == Zentavio::TEST_MODE;
        signal.send(isTest ? GameEvent::UNIT_TEST_COMPLETE : GameEvent::SHOW_GAME_RESULT);
    });
}

} // namespace zentavio
