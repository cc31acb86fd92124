/*
 * Draws a wooden key in its up or down look with a number on it, "0" at first so that number() can
 * parse it.
 */
#include "game/controls/ButtonWood.h"

#include "game/Pictures.h"

namespace zentavio {

ButtonWood::ButtonWood()
    : Button(SIZE),
      tf(addAt<TextField>({10, -5}, Size{147, 147}, "0",
                          TextStyle{.font = "dorisWhite", .size = 90, .color = WHITE})) {}

void ButtonWood::refresh() {
    skin.setTexture(sharedTexture(isDown() ? "calcBtnDown" : "calcBtn"));
}

} // namespace zentavio
