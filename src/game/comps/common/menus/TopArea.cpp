/*
 * Builds the menu's top bar and makes its coin number follow the player's balance. The balance
 * lives in the shared user data, while the bar holds just the number on show, which runs to the
 * balance with a sound. updateCoin() changes and saves the balance, then leaves the display to
 * countToBalance().
 */
#include "game/comps/common/menus/TopArea.h"

#include "engine/ui/ScreenNavigator.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {

LevelPanel::LevelPanel() {
    const Point middle = add<Image>(sharedTexture("levelFrame")).size.center();
    addCentered<TextField>(middle + Point{0, 2}, Size{46, 30}, std::to_string(Zentavio::userData.level),
                           TextStyle{.font = "Doris", .color = WHITE, .outline = Config::COLOR_BROWN});
}

TopArea::TopArea(bool hasBackButton) : shownCoins(Zentavio::userData.coins) {
    add<Image>(sharedTexture("topBg")).touchable = false;
    if (hasBackButton)
        addBackButton();
    addCentered<LevelPanel>({hasBackButton ? 200.0F : 170.0F, 54}).touchable = false;
    addAt<Image>({290, 16}, sharedTexture("coinBar")).touchable = false;
    coinText = &addAt<TextField>({378, 34}, Size{215, 44}, Config::nfEN(shownCoins),
                                 TextStyle{.font = "Doris",
                                           .size = 40,
                                           .color = Config::COLOR_BROWN,
                                           .hAlign = HAlign::Left,
                                           .vAlign = VAlign::Top});
    // Leaving the stage silences a count that has not come to its end.
    removedFromStage.connect(*this, [] { Main::sfxManager.stopSound("scoring"); });
}

void TopArea::addBackButton() {
    auto& back = addCentered<BackButton>({58, 55});
    back.triggered.connect(*this, [this, &back] {
        // Looked up at the tap, because the bar has no parent while it is being built. The bar has
        // to stand inside a Screen.
        Screen& screen = *enclosing<Screen>();
        AnimEffects::bounceThen(screen, back, [&screen] { screen.dispatchEvent(GameEvent::COMPLETE); });
    });
}

void TopArea::updateCoin(int delta) {
    Zentavio::userData.coins += delta;
    Config::so->flush();
    countToBalance();
}

void TopArea::countToBalance() {
    // Starts from the number on show, so a call in mid-count goes on from there: if 100 is shown
    // on the way to 200 and 50 are added, it runs from 100 to 250.
    const int from = shownCoins;
    const int to = Zentavio::userData.coins;
    counting.kill();
    Main::sfxManager.stopSound("scoring");
    Main::sfxManager.playSound("scoring", 0.7F, 20);
    counting = animate(*this, 1s)
                   .onUpdate([this, from, to](double part) {
                       shownCoins = static_cast<int>(from + (to - from) * part);
                       coinText->setText(Config::nfEN(shownCoins));
                   })
                   .then([] { Main::sfxManager.stopSound("scoring"); });
}

} // namespace zentavio
