/*
 * Shows the combo count beside its picture and lets the sound climb with it.
 */
#include "game/comps/common/ComboSP.h"

#include "engine/display/Image.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

ComboSP::ComboSP() {
    touchable = false;
    addAt<Image>({-150, -26}, sharedTexture("combo"));
    countText =
        &addAt<TextField>({-254, -28}, Size{100, 56}, "",
                          TextStyle{.font = "comix", .size = 52, .color = WHITE, .hAlign = HAlign::Right});
}

void ComboSP::update(int count) {
    countText->setText(std::to_string(count));
    // Each count up to feverBeginCnt needs a sound of its own: if that were 5, a count of 5 would
    // play "match5" and 6 would play "impact".
    Main::sfxManager.playSound(count > MiniGameBase::feverBeginCnt ? "impact"
                                                                   : "match" + std::to_string(count));
}

} // namespace zentavio
