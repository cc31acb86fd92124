/*
 * Pictures the splash screen, a whole round from the ready sign to the result, and two messages.
 * The round is one continuous game: its shots depend on the answers and waits before them, so
 * their order cannot be changed freely.
 */
#include "game/Main.h"
#include "game/SplashScreen.h"
#include "shots/Studio.h"

#include "engine/Runtime.h"

namespace support {
namespace {

void shootSplash(Studio& studio) {
    Player& player = studio.start();
    runtime().stage.add<SplashScreen>("/assets/splash_" + Zentavio::userData.language + ".png");
    player.step(2);
    studio.shoot("splash_logo");
    // Reports a made-up loading progress, because the splash screen was added by hand to an app
    // that has already started.
    Zentavio::globalSignal.send(GameEvent::LOADING, 0.73);
    player.wait(1s);
    studio.shoot("splash");
}

void shootRound(Studio& studio) {
    Player& player = studio.start({.level = 7}).openGame("speedCalculation").wait(1.2s);
    studio.shoot("round_ready");
    const auto bot = Bot::forCurrentGame(player.waitForPlay());
    bot->answerRight(5);
    player.wait(0.7s);
    studio.shoot("round_combo");
    player.tap("pause");
    studio.shoot("round_pause");
    // The clock is set after resuming and before the next answers, so that the time bonus shot
    // does not depend on how long the earlier steps took.
    player.tap(GameEvent::RESUME_GAME).game().gameTimer->crtTime = 22;
    bot->answerRight(10);
    player.wait(0.6s);
    studio.shoot("round_timeBonus");
    bot->answerRight(20);
    player.waitUntil([&] { return bot->isRoundOver(); }).wait(1s);
    studio.shoot("round_over");
    player.wait(9s);
    studio.shoot("round_result");
}

void shootMessages(Studio& studio) {
    Player& player = studio.start();
    Zentavio::showExitMessage();
    player.step();
    studio.shoot("message_exit");
    player.pressBack();
    Main::showOfflineMessage();
    player.wait(1s);
    studio.shoot("message_offline");
}

const bool REGISTERED = registerScene("splash", shootSplash) && registerScene("round", shootRound) &&
                        registerScene("message", shootMessages);

} // namespace
} // namespace support
