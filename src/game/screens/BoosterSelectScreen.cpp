/*
 * Offers the boosters for the selected game and starts it, handing the armed ones over through the
 * static MiniGameBase::inUseBoosterVOs before START_GAME is sent.
 */
#include "game/screens/BoosterSelectScreen.h"

#include "game/comps/common/boosters/BoosterPannel.h"
#include "game/comps/common/menus/TitleBanner.h"
#include "game/controls/MenuButtons.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

BoosterSelectScreen::BoosterSelectScreen() : MenuScreen(HardwareBack::AndroidOnly) {
    // A game must have been selected before this screen is built, since value() throws on an empty
    // optional.
    const GameSelectVO& game = Config::sltGameSelectVO.value();
    addCentered<TitleBanner>({320, 190}, game.title);
    auto& panel = addAt<BoosterPannel>({30, 258}, game.miniGameID, *this);
    auto& start = addCentered<StartButton>({320, 992});
    start.triggered.connect(*this, [this, &panel, &start] {
        MiniGameBase::inUseBoosterVOs = panel.armedBoosters();
        leaveAfterBounce(start, GameEvent::START_GAME);
    });
}

void BoosterSelectScreen::updateCoins(int coins) {
    topArea->updateCoin(coins);
}

} // namespace zentavio
