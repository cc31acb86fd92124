/*
 * Shows the player's name, level and progress from the shared user data. Level and progress are
 * read once, at construction. The name alone can be written again, through changeLanguage(), which
 * the constructor also uses for the first text.
 */
#include "game/comps/common/menus/UserInfoBar.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Pictures.h"

namespace zentavio {

LevelBar::LevelBar() {
    add<Image>(sharedTexture("levelBarBg"));
    auto& bar = add<Image>(sharedTexture("levelBar"));
    const float share = static_cast<float>(Zentavio::userData.levelUpTic) / Zentavio::LEVEL_UP_INTERVAL;
    // The mask uncovers the fill instead of stretching it: half the interval shows half the
    // picture's width, and a count above the interval stops at the full width.
    bar.mask = Rect::of({bar.size.width * std::min(share, 1.0F), bar.size.height});
    add<Image>(sharedTexture("levelBarFrame"));
}

UserInfoBar::UserInfoBar() {
    touchable = false;
    add<Image>(sharedTexture("infoBg"));
    nameText = &addAt<TextField>(
        {30, 14}, Size{200, 40}, "",
        TextStyle{.font = Config::defaultFontFamily, .color = WHITE, .bold = true, .hAlign = HAlign::Left});
    addAt<TextField>({230, 14}, Size{96, 40}, "LV." + std::to_string(Zentavio::userData.level),
                     TextStyle{.font = "Doris",
                               .size = 30,
                               .color = WHITE,
                               .hAlign = HAlign::Right,
                               .outline = Config::COLOR_BROWN});
    addAt<LevelBar>({338, 21});
    changeLanguage();
}

void UserInfoBar::changeLanguage() {
    nameText->setText(Zentavio::userData.userName + localized("님", ""));
}

} // namespace zentavio
