#include "game/controls/SkinnedButton.h"

#include "game/utils/Filters.h"

#include <utility>

namespace zentavio {

void SkinnedButton::refresh() {
    skin.size = size;
    alpha = isEnabled() ? 1 : 0.5F;
    Filters::showPressed(skin, isDown() || !isEnabled());
}

void PictureButton::setPicture(const Texture& picture) {
    skin.setTexture(picture);
    size = picture.size();
}

void onFirstTap(const Owner& owner, const std::vector<Button*>& buttons,
                const std::function<void(Button&)>& onTap) {
    const auto isTaken = std::make_shared<bool>(false);
    for (Button* button : buttons)
        button->triggered.connect(owner, [=] {
            if (!std::exchange(*isTaken, true))
                onTap(*button);
        });
}

} // namespace zentavio
