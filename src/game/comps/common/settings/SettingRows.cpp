/*
 * Builds the rows of the settings pop-up, which write to the shared user data as soon as they are
 * tapped. RadioRow passes a change in its toggle group to the subclass's choose(), while MuteRow
 * ties a check box to a bool given by reference. Saving the data is left to the code that shows
 * the rows.
 */
#include "game/comps/common/settings/SettingRows.h"

#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/Frames.h"
#include "game/comps/common/settings/SettingsPanel.h"
#include "game/controls/IconToggles.h"
#include "game/controls/MultilanguageBrownButton.h"

namespace zentavio {

RadioRow::RadioRow(const std::string& label, std::unique_ptr<ToggleButton> first,
                   std::unique_ptr<ToggleButton> second, bool isSecondSelected) {
    add<Scale9ImageBrown>();
    addAt<Image>({35, 9}, sharedTexture(label));
    first->moveTo({222, 8});
    second->moveTo({332, 8});
    group.endWith(*this);
    group.addItem(adopt(std::move(first)));
    ToggleButton& other = adopt(std::move(second));
    group.addItem(other);
    // Selected before the listener is connected, so that building a row plays no sound and does
    // not reach choose(), which is still pure virtual during this constructor.
    other.setSelected(isSecondSelected);
    group.change.connect(*this, [this] {
        choose(group.selectedIndex() == 1);
        Main::sfxManager.playSound("cowbell");
    });
}

MuteRow::MuteRow(const std::string& label, bool& isMuted) {
    auto& frame = add<MultilanguageBrownButton>("", label);
    auto& box = addCentered<CheckBox>({392, 35});
    box.setSelected(isMuted);
    // A tap on the frame just flips the box, and the box's change handler does the rest for both.
    frame.triggered.connect(box, [&box] { box.setSelected(!box.isSelected()); });
    // The handler keeps the reference, so the bool must outlive the row.
    box.change.connect(*this, [&box, &isMuted] {
        isMuted = box.isSelected();
        Main::restoreMutes();
        Main::sfxManager.playSound("cowbell");
    });
}

LanguageSelect::LanguageSelect()
    : RadioRow("language", std::make_unique<EnglishRadioButton>(), std::make_unique<KoreanRadioButton>(),
               zentavio::isKorean()),
      firstLanguage(Zentavio::userData.language) {
    SettingsPanel::isLanguageChanged = false;
}

void LanguageSelect::choose(bool isKorean) {
    Zentavio::userData.language = isKorean ? "ko" : "en";
    // Compared with the language at opening: going from en to ko and back to en leaves the flag
    // false.
    SettingsPanel::isLanguageChanged = Zentavio::userData.language != firstLanguage;
}

BGMSetter::BGMSetter() : MuteRow("music", Zentavio::userData.isBGMMuted) {}

SFXSetter::SFXSetter() : MuteRow("sfx", Zentavio::userData.isSFXMuted) {}

ScreenModeSelect::ScreenModeSelect()
    : RadioRow("screen", std::make_unique<FullScreenRadioButton>(),
               std::make_unique<DirectScreenRadioButton>(),
               Zentavio::userData.screenType != Config::SCREEN_FULL) {}

void ScreenModeSelect::choose(bool isDirect) {
    Zentavio::userData.screenType = isDirect ? Config::SCREEN_DIRECT : Config::SCREEN_FULL;
    Zentavio::globalSignal.send(GameEvent::CHANGE_SCREEN_MODE, Zentavio::userData.screenType);
}

} // namespace zentavio
