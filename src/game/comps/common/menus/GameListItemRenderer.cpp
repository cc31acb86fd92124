/*
 * Builds a list entry for a game and turns touches into selection requests. The swipe recognizer
 * decides whether a touch was a swipe; if it rejects it, tapped goes out. The entry does not
 * select itself: its owner answers by calling setSelected, which changes the background.
 */
#include "game/comps/common/menus/GameListItemRenderer.h"

#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/controls/IconToggles.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

/// Only the list selects it, never a tap of its own.
struct GameItemToggleButton : IconToggle {
    GameItemToggleButton() : IconToggle("itemBg", "itemBg_down") {}
    // Left empty so that the background does not toggle when touched, which would put it out of
    // step with the list.
    void trigger() override {}
};

} // namespace

GameListItemRenderer::GameListItemRenderer(const GameSelectVO& item)
    : bgToggleBtn(&add<GameItemToggleButton>()) {
    constexpr float MIDDLE = 93, BOTTOM = 226;
    name = item.title;
    addCentered<TextField>(
        {MIDDLE, 40}, Size{150, 36}, item.title,
        TextStyle{.font = "Arial", .size = 22, .color = Config::COLOR_BROWN, .bold = true});
    addCentered<Image>({MIDDLE, 132}, sharedTexture(item.miniGameID));
    // A present miniGameVO means stars to show; without one the entry shows the price and a lock.
    if (item.miniGameVO) {
        addCentered<Image>({MIDDLE, BOTTOM}, sharedTexture("stars" + std::to_string(item.miniGameVO->stars)));
    } else {
        addCentered<Image>({44, BOTTOM}, sharedTexture("coin")).setScale(0.8F);
        addCentered<TextField>(
            {118, BOTTOM}, Size{96, 40}, Config::nfEN(Config::PRICE),
            TextStyle{.font = "Doris", .size = 36, .color = Config::COLOR_BROWN, .bold = true});
        add<Image>(sharedTexture("lock"));
    }
    if (!item.label.empty())
        AnimEffects::pulse(addCentered<Image>({45, 95}, localizedTexture(item.label + "_")), 0.9F, 0.5s)
            .delay(0.5s);

    swipes.rejected.connect(*this, [this] {
        Main::sfxManager.playSound("cowbell");
        tapped.send();
    });
}

} // namespace zentavio
