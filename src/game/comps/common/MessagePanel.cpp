/*
 * Builds a framed message whose text area and button row follow from the height. A tapped button
 * bounces first, then its name goes out as the answer, and then the panel leaves its parent. Since
 * the answer travels apart from the label, labels can be translated freely.
 */
#include "game/comps/common/MessagePanel.h"

#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/controls/MultiLanguageBlueButton.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

constexpr float WIDTH = 568;

} // namespace

MessagePanel::MessagePanel(const std::string& message, const std::string& okLabel,
                           const std::string& cancelLabel, bool bounce, float height) {
    add<Scale3Image>(sharedTexture("noticeFrame2"), 130, 35, Scale3Image::VERTICAL).size = {WIDTH, height};
    // Keeps the buttons 63 above the lower edge: the default height of 547 puts them at 484.
    const float row = height - 63;
    if (cancelLabel.empty()) {
        addButton(okLabel, GameEvent::CONFIRMED, {WIDTH / 2, row}, 280);
    } else {
        addButton(okLabel, GameEvent::CONFIRMED, {150, row}, 200);
        addButton(cancelLabel, GameEvent::CANCELED, {WIDTH - 150, row}, 200);
    }
    // The text takes what the title and buttons leave over. A height of 400 gives it 468 by 120,
    // and the height must stay above 280 to leave it any room.
    addAt<TextField>({50, 135}, Size{WIDTH - 100, height - 280}, message,
                     TextStyle{.font = Config::defaultFontFamily});
    addCentered<Image>({WIDTH / 2, 43}, localizedTexture("message_"));
    if (bounce) {
        Main::sfxManager.playSound("plop");
        AnimEffects::popIn(*this, 0.9F, 0.75s);
    }
}

void MessagePanel::addButton(const std::string& label, const char* answer, Point place, float width) {
    auto& button = addCentered<MultiLanguageBlueButton>(place, label, width);
    button.name = answer;
    button.triggered.connect(*this, [this, &button] {
        AnimEffects::bounceThen(*this, button, [this, &button] {
            popupClosed.send(button.name);
            // Comes last, because the button and the signal used just before belong to this panel.
            removeFromParent();
        });
    });
}

void showNotEnoughCoins() {
    Main::showModal<MessagePanel>(localized("코인이 부족합니다.", "Not enough coins."),
                                  localized("확인", "OK"), "", true, 400);
}

} // namespace zentavio
