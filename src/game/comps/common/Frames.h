/*
 * Ties shared textures to the rectangles that Scale9Image takes with them, so that callers give no
 * more than an area and, for the pink frames, a choice of background.
 */
#pragma once

#include "engine/display/Image.h"
#include "game/Pictures.h"

namespace zentavio {

struct Scale9ImageBrown : Scale9Image {
    explicit Scale9ImageBrown(Size area = {449, 74})
        : Scale9Image(sharedTexture("btnBrown"), {20, 20, 34, 34}, area) {}
};

// One rectangle serves both textures, so a change to either picture has to suit both.
struct PinkFrame : Scale9Image {
    explicit PinkFrame(Size area, bool useBg = false)
        : Scale9Image(sharedTexture(useBg ? "pinkFrameBg" : "pinkFrame"), {49, 47, 25, 9}, area) {}
};

struct PinkFrameDark : Scale9Image {
    explicit PinkFrameDark(Size area, bool useBg = false)
        : Scale9Image(sharedTexture(useBg ? "pinkFrameDarkBg" : "pinkFrameDark"), {15, 15, 30, 30}, area) {}
};

} // namespace zentavio
