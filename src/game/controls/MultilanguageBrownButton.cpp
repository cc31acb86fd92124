/*
 * Puts one label on a button of fixed size: a non-empty title wins, a picture is used only without
 * one, and with neither the button stays blank.
 */
#include "game/controls/MultilanguageBrownButton.h"

#include "engine/text/TextField.h"
#include "game/comps/common/Frames.h"

namespace zentavio {

MultilanguageBrownButton::MultilanguageBrownButton(const std::string& title, const std::string& labelPicture,
                                                   std::string_view alignment, const std::string& action,
                                                   const std::string& font)
    : SkinnedButton(std::make_unique<Scale9ImageBrown>(), {449, 77}) {
    name = action;
    if (!title.empty()) {
        add<TextField>(size, title, TextStyle{.font = font, .size = 30, .color = WHITE, .bold = true});
    } else if (!labelPicture.empty()) {
        auto& label = addCentered<Image>(size.center(), sharedTexture(labelPicture));
        // The pivot is the picture's centre, so adding `pivotX` puts its left edge at 35; any
        // other alignment leaves it centred.
        if (alignment == "left")
            label.x = 35 + label.pivotX;
    }
}

} // namespace zentavio
