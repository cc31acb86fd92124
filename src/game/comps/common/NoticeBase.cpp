/*
 * Lays out a titled notice from its size and gives each button a fixed answer. A tap locks the
 * notice, bounces the button, and at the end of that tween closes the notice and sends the answer.
 */
#include "game/comps/common/NoticeBase.h"

#include "engine/tween/Tween.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/controls/MultiLanguageBlueButton.h"

namespace zentavio {

NoticeBase::NoticeBase(Size size, bool isPrompt, const std::string& title, const std::string& message,
                       const std::string& firstLabel, const std::string& secondLabel) {
    const std::string& font = Config::defaultFontFamily;
    add<Scale9Image>(sharedTexture("noticeFrame"), Rect{60, 60, 459, 407}, size);
    addAt<TextField>({0, 80}, Size{size.width, 50}, title,
                     TextStyle{.font = font, .size = 50, .color = Config::COLOR_BROWN2, .bold = true});
    // Title and buttons take 420 of the height, so a notice must be taller than that to show its
    // message.
    addAt<TextField>({45, 180}, Size{size.width - 90, size.height - 420}, message,
                     TextStyle{.font = font, .color = Config::COLOR_BROWN, .vAlign = VAlign::Top});

    const Point row{size.width / 2, size.height - 200};
    // A prompt has its one button in the middle. Otherwise the two stand 95 to either side: at a
    // width of 600 they are centred at 205 and 395.
    addButton(firstLabel, GameEvent::CONFIRMED, row - Point{isPrompt ? 0.0F : 95.0F, 0});
    if (!isPrompt)
        addButton(secondLabel, GameEvent::CANCELED, row + Point{95, 0});
}

void NoticeBase::addButton(const std::string& label, const char* answer, Point place) {
    auto& button = addCentered<MultiLanguageBlueButton>(place, label);
    button.triggered.connect(*this, [this, &button, answer] {
        // Without this, another tap during the bounce could start a second answer.
        touchesReachChildren = false;
        Main::sfxManager.playSound("plop");
        button.setScale(0.8F);
        tween(button, 0.3s).scaleTo(1).ease(bounceInOut).then([this, answer] {
            removeFromParent();
            signal.send(answer);
        });
    });
}

} // namespace zentavio
