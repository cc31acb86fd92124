/*
 * Wraps the prize wheel in a pop-up with one main button and a closing cross. The button first
 * stops the wheel and, once a booster has been won, closes the panel. Either way out goes through
 * close(), which reports the wheel's earnedBooster to the opener. The wheel has already credited
 * the stock by then, so a listener only has to show the win.
 */
#include "game/comps/common/boosters/BoosterLotteryPanel.h"

#include "engine/core/Clocks.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {

bool BoosterLotteryPanel::isAvailable() {
    const std::optional<Date>& lastWin = Zentavio::userData.boosterWinDate;
    // A player without a win may play at once. Only whole hours count, so 23 hours and 59 minutes
    // are still 23.
    return !lastWin || elapsed<std::chrono::hours>(*lastWin, now()) >= UserData::LOTTERY_INTERVAL.count();
}

BoosterLotteryPanel::BoosterLotteryPanel() {
    constexpr Size SIZE{580, 815};
    constexpr float MIDDLE = SIZE.width / 2;
    add<Scale9Image>(sharedTexture("frame044"), Rect{40, 40, 20, 20}, SIZE);
    addCentered<Image>({MIDDLE, 14}, localizedTexture("winBooster_"));
    wheel = &addAt<BoosterLottery>({MIDDLE, 340});
    wheel->setScale(0.95F);
    addCentered<TextField>(
        {MIDDLE, 636}, Size{500, 34},
        localized("하루에 한번 부스터를 무료로 획득하세요.", "Obtain a free booster every day."),
        TextStyle{.font = Config::defaultFontFamily, .color = Config::COLOR_BROWN, .bold = true});

    stopButton = &addCentered<MultiLanguagePinkButton>({MIDDLE, 718}, localized("멈추기", "STOP"));
    // An empty earnedBooster means the wheel has not paid yet, which decides between stopping and
    // closing.
    stopButton->triggered.connect(
        *this, [this] { wheel->earnedBooster.empty() ? stopWheel() : close(*stopButton); });
    wheel->complete.connect(*this, [this] {
        stopButton->tf.setText(localized("닫기", "CLOSE"));
        stopButton->setEnabled(true);
    });
    auto& cross = add<Container>(); // holds the button's smaller size, which the bounce would undo
    cross.moveTo({SIZE.width - 34, 24});
    cross.setScale(0.8F);
    auto& closeButton = cross.addCentered<CloseXButton>({});
    closeButton.triggered.connect(*this, [this, &closeButton] { close(closeButton); });

    AnimEffects::popIn(*this, 0.9F, 1s);
    Main::muteMusicUnder(*this);
}

void BoosterLotteryPanel::stopWheel() {
    // Disabled until the wheel's complete signal, so that a second tap cannot draw again while the
    // wheel settles.
    stopButton->setEnabled(false);
    AnimEffects::elasticScaleAuto(*stopButton);
    wheel->stop();
}

void BoosterLotteryPanel::close(Button& button) {
    // While a prize is pending the cross does nothing; leaving now would report an empty name.
    if (wheel->isSettling())
        return;
    AnimEffects::bounceThen(*this, button, [this] {
        // Sent before the removal. A panel closed without a spin sends an empty name.
        popupClosed.send(wheel->earnedBooster);
        removeFromParent();
    });
}

void BoosterLotteryPanel::onRemovedFromStage() {
    // Leaving without a stop would otherwise keep the endless wheel sound running.
    Main::sfxManager.stopAllSounds();
}

} // namespace zentavio
