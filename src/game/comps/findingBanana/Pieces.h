#pragma once

#include "engine/display/Image.h"
#include "game/Pictures.h"

namespace zentavio::findingBanana {

/// One cell of the board.
struct Grass : Image {
    Grass(int row, int col) : Image(gameTexture("grass")), row(row), col(col) {}

    const int row, col;
};

/// One arrow of the strip.
struct Arrow : Image {
    Arrow() {
        touchable = false;
        setPivot({54.5F, 54.5F});
    }

    void update(char newDirection) {
        direction = newDirection;
        setTexture(gameTexture("arrow_" + std::to_string(std::string_view{"udlr"}.find(direction))));
    }

    char direction = 'u';
};

} // namespace zentavio::findingBanana
