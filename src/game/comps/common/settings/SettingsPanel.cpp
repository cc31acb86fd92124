/*
 * Stacks the setting rows in a frame and closes in a fixed order: save, bounce the button, leave
 * the parent, send complete. The rows have already changed the user data, so closing only has to
 * flush it.
 */
#include "game/comps/common/settings/SettingsPanel.h"

#include "game/Config.h"
#include "game/comps/common/settings/SettingRows.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {

SettingsPanel::SettingsPanel() {
    constexpr float ROW_PITCH = 90;
    const Size size = add<Image>(sharedTexture("noticeFrame")).size;
    addCentered<Image>({size.width / 2, 8}, sharedTexture("settingTitle"));
    auto& close = addCentered<CloseXButton>({size.width - 40, 24});
    close.triggered.connect(*this, [this, &close] {
        Config::so->flush();
        AnimEffects::bounceThen(*this, close, [this] {
            removeFromParent();
            complete.send();
        });
    });

    auto& rows = add<Container>();
    rows.add<LanguageSelect>();
    rows.addAt<BGMSetter>({0, ROW_PITCH});
    rows.addAt<SFXSetter>({0, 2 * ROW_PITCH});
    if (Config::scaleRatioX != Config::scaleRatioY)
        rows.addAt<ScreenModeSelect>({0, 3 * ROW_PITCH});
    // Centred after the last row is added, so that three rows sit in the middle as well as four.
    rows.centerPivot();
    rows.moveTo(size.center() + Point{0, 8});
}

} // namespace zentavio
