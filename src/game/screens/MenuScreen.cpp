#include "game/screens/MenuScreen.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/comps/common/MessagePanel.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {

void MenuScreen::keepMenuMusic() {
    if (Zentavio::crtBGM == Zentavio::MAIN_BGM)
        return;
    Main::bgmManager.stopAllSounds();
    Main::bgmManager.playSound(Zentavio::MAIN_BGM, 1, SoundManager::ENDLESS);
    Zentavio::crtBGM = Zentavio::MAIN_BGM;
}

MenuScreen::MenuScreen(HardwareBack back, const std::string& background, bool hasBackButton) {
    auto& ground = add<Image>(sharedTexture(background));
    ground.setScale(2);
    ground.touchable = false;
    topArea = &add<TopArea>(hasBackButton);
    if (back == HardwareBack::Everywhere || Config::osName == Config::OS_ANDROID)
        backButtonHandler = [this] { dispatchEvent(GameEvent::COMPLETE); };
}

void MenuScreen::leaveAfterBounce(Node& button, const char* event) {
    AnimEffects::bounceThen(*this, button, [this, event] { dispatchEvent(event); });
}

void MenuScreen::payReward(int coins, const std::string& message) {
    Zentavio::userData.coins += coins;
    Config::so->flush();
    thank(message);
}

void MenuScreen::thank(const std::string& message) {
    // The player may come back to an open pop-up, or to a tap that is about to open one.
    if (!popUps().childList().empty() || !touchesReachChildren) {
        delayedCall(*this, 0.1s, [this, message] { thank(message); });
        return;
    }
    Main::showModal<MessagePanel>(message, localized("확인", "OK!")).popupClosed.connect(*this, [this](auto) {
        topArea->countToBalance();
    });
}

} // namespace zentavio
