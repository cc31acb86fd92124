/*
 * Gives the menu screens their frame, their exit by event, and the payment of rewards. payReward()
 * saves the coins first and keeps the thanks in a static, so a screen change cannot lose it: the
 * next menu screen picks it up in onAddedToStage(). Messages wait in whenFreeToTell() until
 * nothing is in their way.
 */
#include "game/screens/MenuScreen.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/comps/common/MessagePanel.h"
#include "game/utils/AnimEffects.h"

#include <algorithm>
#include <utility>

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
    // Everywhere also sets the handler on other platforms; AndroidOnly leaves it unset there.
    if (back == HardwareBack::Everywhere || Config::osName == Config::OS_ANDROID)
        backButtonHandler = [this] { dispatchEvent(GameEvent::COMPLETE); };
}

void MenuScreen::leaveAfterBounce(Node& button, const char* event) {
    AnimEffects::bounceThen(*this, button, [this, event] { dispatchEvent(event); });
}

void MenuScreen::onAddedToStage() {
    sayThanks(); // one that the screen before could not say
}

void MenuScreen::payReward(int coins, const std::string& message) {
    Zentavio::userData.coins += coins;
    Config::so->flush();
    unsaidThanks = message;
    sayThanks();
}

void MenuScreen::sayThanks() {
    if (!unsaidThanks)
        return;
    whenFreeToTell([this] {
        // Checked again because two waiting calls can be meant for the same thanks; the first
        // takes the text and the second finds none.
        if (!unsaidThanks)
            return;
        // The text is taken out as the message opens, so that it is not shown twice.
        Main::showModal<MessagePanel>(*std::exchange(unsaidThanks, std::nullopt), localized("확인", "OK!"))
            .popupClosed.connect(*this, [this](auto) { topArea->countToBalance(); });
    });
}

void MenuScreen::whenFreeToTell(std::function<void()> tell) {
    const auto isMessage = [](Node* popUp) { return dynamic_cast<MessagePanel*>(popUp) != nullptr; };
    // A tap waits 0.4 s for its action, which may open a message of its own or leave the screen.
    if (std::ranges::any_of(popUps().childList(), isMessage) || !touchesReachChildren) {
        // Tries again every 0.1 s, moving the callback along, until both conditions have cleared.
        delayedCall(*this, 0.1s,
                    [this, tell = std::move(tell)]() mutable { whenFreeToTell(std::move(tell)); });
        return;
    }
    tell();
}

} // namespace zentavio
