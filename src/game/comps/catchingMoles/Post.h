/*
 * Lays a text over a sign picture and lets the game replace it. The sign does no counting itself,
 * so its caller must pass each new number as text, and it ignores touches.
 */
#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Pictures.h"

namespace zentavio::catchingMoles {

/// The sign that counts the moles still to catch.
class Post : public Container {
public:
    Post() {
        touchable = false;
        add<Image>(gameTexture("post"));
        text = &addAt<TextField>({0, 23}, Size{209, 68}, "0",
                                 TextStyle{.font = "Doris", .size = 52, .color = Config::COLOR_BROWN});
    }

    void upDate(std::string str) { text->setText(std::move(str)); }

private:
    // Owned by the container as a child.
    TextField* text;
};

} // namespace zentavio::catchingMoles
