/*
 * Shows a button as one of two pictures, by whether it is down. The base class does the work, and
 * each key only names its pair of pictures. The up picture also sets the button's size.
 */
#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Pictures.h"

namespace zentavio {

/// A key of lane connection, with a picture for each of its two states.
class ArrowButtonBase : public Button {
protected:
    // The size asks for the texture again because Button is built before `up` exists.
    ArrowButtonBase(const std::string& upPicture, const std::string& downPicture)
        : Button(sharedTexture(upPicture).size()),
          up(sharedTexture(upPicture)),
          down(sharedTexture(downPicture)) {}

private:
    void refresh() override { skin.setTexture(isDown() ? down : up); }

    Texture up, down;
    Image& skin = add<Image>();
};

struct LeftTurnButton : ArrowButtonBase {
    LeftTurnButton() : ArrowButtonBase("arrowLup", "arrowLdown") {}
};

struct FowardButton : ArrowButtonBase {
    FowardButton() : ArrowButtonBase("arrowFup", "arrowFdown") {}
};

struct RightTurnButton : ArrowButtonBase {
    RightTurnButton() : ArrowButtonBase("arrowRup", "arrowRdown") {}
};

} // namespace zentavio
