/*
 * Pictures the title, main, ranking and free coins screens, each reached by starting the app with
 * a save that brings out the wanted state.
 */
#include "desktop/LocalGames.h"
#include "game/Config.h"
#include "shots/Studio.h"

namespace support {
namespace {

void shootTitle(Studio& studio) {
    Player& newcomer = studio.start();
    studio.shoot("title_choices");
    newcomer.tap("guest").wait(1s);
    studio.shoot("title_guest");
    // start() destroys the previous player before building the next, so the earlier one is
    // finished with here.
    studio.start({.userName = "Mina", .isAuthedForLeaderBoard = true});
    studio.shoot("title_touch");
}

void shootMain(Studio& studio) {
    Player& player =
        studio.start({.level = 7, .levelUpTic = 6, .coins = 1250, .isBGMMuted = true}).goTo("main");
    studio.shoot("main");
    Config::scaleRatioX = 2; // brings the row for the screen mode
    player.tap("setting").wait(1s);
    studio.shoot("main_settings");
    // Set while the app is running, then the main screen is entered again to show it.
    Zentavio::userData.isLevelUped = true;
    player.goTo("main");
    studio.shoot("main_levelUp");
}

void shootRanking(Studio& studio) {
    Player& player = studio.start(veteran());
    TestDevice& device = player.device;
    desktop::LocalGames games{device.system, device.store, device.dialogs};
    device.services.games = &games;
    player.restartApp().tap("login_android").step().tap("ranking").wait(1s);
    studio.shoot("ranking");
    // The device holds a pointer to `games`, which dies with this function, so the app has to be
    // quit first.
    player.quitApp();
}

void shootFreeCoins(Studio& studio) {
    Player& player = studio.start({.hasSharedViaFacebook = true}).goTo("freeCoins");
    studio.shoot("freeCoins");
    player.tap("sms_").leaveFor(20s).wait(1s);
    studio.shoot("freeCoins_thanks");
}

const bool REGISTERED = registerScene("title", shootTitle) && registerScene("main", shootMain) &&
                        registerScene("ranking", shootRanking) && registerScene("freeCoins", shootFreeCoins);

} // namespace
} // namespace support
