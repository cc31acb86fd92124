/*
 * Draws a booster as a toggle with its price, icon, tick and stock badge. The stock itself stays
 * in Zentavio::userData under the tile's name, and the tile only reads it. Code that changes the
 * stock therefore has to do so first and then call showBonusSP, which redraws the badge.
 */
#include "game/comps/common/boosters/BoosterItemToggleBase.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/comps/common/BonusPointSP.h"
#include "game/utils/AnimEffects.h"
#include "game/utils/Filters.h"

namespace zentavio {

BoosterItemToggleBase::BoosterItemToggleBase(const std::string& booster, int coins, double boostRatio)
    : ToggleButton(Size{148, 188}), boostRatio(boostRatio) {
    // The name is the key for the stock and for the picture, and the booster panel finds a lottery
    // winner's tile by it.
    name = booster;
    add<Image>(sharedTexture("boosterUp"));
    icon = &addCentered<Image>({74, 72.5}, sharedTexture(booster));
    addCentered<TextField>({88, 154}, Size{70, 30}, std::to_string(coins),
                           TextStyle{.font = "Doris", .size = 28, .color = Config::COLOR_BROWN});
    checkMark = &addCentered<Image>({124, 22}, sharedTexture("checked"));
    checkMark->setScale(0.7F);
    addCentered<Image>({16, 16}, sharedTexture("badge"));
    badge =
        &addCentered<TextField>({16, 14}, Size{34, 26}, "", TextStyle{.font = "Doris", .color = 0xFFFF00});
    AnimEffects::pulse(*this, 0.97F, 0.5s);
}

int BoosterItemToggleBase::boostersTotal() const {
    // A stock of 3 shows 2 while the tile is selected. A selected tile with no stock would give
    // -1, hence the floor at 0; that happens while a purchase is being offered.
    return std::max(0, Zentavio::userData.stockOf(name) - (isSelected() ? 1 : 0));
}

void BoosterItemToggleBase::refresh() {
    changeIconColor();
    upDateBadge();
}

void BoosterItemToggleBase::changeIconColor() {
    Filters::adjustBrightness(*icon, isSelected() ? 0 : -0.2F);
    checkMark->visible = isSelected();
}

void BoosterItemToggleBase::upDateBadge() {
    badge->setText(std::to_string(boostersTotal()));
}

void BoosterItemToggleBase::showBonusSP(int count) {
    // The count only feeds the animation; the badge takes its number from the stock.
    upDateBadge();
    addAt<BonusPointSP>({5, 0}).play(count);
    Main::sfxManager.playSound("cash");
}

} // namespace zentavio
