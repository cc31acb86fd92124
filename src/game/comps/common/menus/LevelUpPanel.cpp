/*
 * Congratulates the player on a new level and goes away when the button is tapped. It only reads
 * the level, so userData must hold the new one before the panel is built.
 */
#include "game/comps/common/menus/LevelUpPanel.h"

#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {

LevelUpPanel::LevelUpPanel() {
    // The level is also the bonus in percent: level 7 reads as 7% more points.
    const std::string level = std::to_string(Zentavio::userData.level);
    const float middle = add<Image>(sharedTexture("levelUp")).width() / 2;
    addCentered<TextField>({middle, 268}, Size{130, 104}, level,
                           TextStyle{.font = "comixBlue", .size = 100, .color = WHITE});
    addCentered<TextField>(
        {middle, 420}, Size{400, 40},
        localized("점수 보너스 " + level + "% 증가.", "Point Bonus " + level + "% increased."),
        TextStyle{.font = Config::defaultFontFamily});
    auto& ok = addCentered<OKbrownButton>({middle, 500});
    ok.triggered.connect(*this,
                         [this, &ok] { AnimEffects::bounceThen(*this, ok, [this] { removeFromParent(); }); });

    // The narration is registered before it is played below, so this order has to stay.
    Main::narrationManager.addSoundFor(*this, "levelUpNar", *Main::assetManager);
    Main::sfxManager.playSound("levelUp");
    Main::narrationManager.playSound("levelUpNar");
}

} // namespace zentavio
