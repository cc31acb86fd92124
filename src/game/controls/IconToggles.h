#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Pictures.h"

namespace zentavio {

/// A toggle that is one of two pictures, darkened while pressed.
class IconToggle : public ToggleButton {
public:
    IconToggle(const std::string& plainPicture, const std::string& selectedPicture);

private:
    void refresh() override;

    Texture plainIcon, selectedIcon;
    Image& icon = add<Image>();
};

/// Selected means muted, so the tick shows while it is not selected.
struct CheckBox : IconToggle {
    CheckBox() : IconToggle("checked", "unchecked") {}
};

struct EnglishRadioButton : IconToggle {
    EnglishRadioButton() : IconToggle("enUnchecked", "enChecked") {}
};

struct KoreanRadioButton : IconToggle {
    KoreanRadioButton() : IconToggle("koUnchecked", "koChecked") {}
};

struct FullScreenRadioButton : IconToggle {
    FullScreenRadioButton() : IconToggle("fullScreenUnChecked", "fullScreenChecked") {}
};

struct DirectScreenRadioButton : IconToggle {
    DirectScreenRadioButton() : IconToggle("16to9Unchecked", "16to9Checked") {}
};

} // namespace zentavio
