/*
 * Shows a toggle as the picture for its selected state, and filters that picture by whether it is
 * pressed.
 */
#include "game/controls/IconToggles.h"

#include "game/utils/Filters.h"

namespace zentavio {

IconToggle::IconToggle(const std::string& plainPicture, const std::string& selectedPicture)
    : ToggleButton(Size{}),
      plainIcon(sharedTexture(plainPicture)),
      selectedIcon(sharedTexture(selectedPicture)) {
    // Set here since plainIcon does not exist yet when the base class is built.
    size = plainIcon.size();
}

void IconToggle::refresh() {
    icon.setTexture(isSelected() ? selectedIcon : plainIcon);
    Filters::showPressed(icon, isDown());
}

} // namespace zentavio
