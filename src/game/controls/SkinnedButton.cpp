/*
 * Shows a button's state on its skin.
 */
#include "game/controls/SkinnedButton.h"

#include "game/utils/Filters.h"

#include <utility>

namespace zentavio {

void SkinnedButton::refresh() {
    skin.size = size;
    alpha = isEnabled() ? 1 : 0.5F;
    Filters::showPressed(skin, isDown() || !isEnabled());
}

// Resizes the button too, because `refresh` stretches the skin to the button's size.
void PictureButton::setPicture(const Texture& picture) {
    skin.setTexture(picture);
    size = picture.size();
}

} // namespace zentavio
