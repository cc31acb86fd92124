#pragma once

#include "game/Config.h"

#include <algorithm>

namespace zentavio::ViewPortUtil {

/// Where the stage goes on a screen of this size: letter-boxed for "directScreen", or else stretched over it.
inline Rect getViewPort(std::string_view screenType, float width, float height) {
    if (screenType != Config::SCREEN_DIRECT)
        return {0, 0, width, height};
    const float scale = std::min(width / Config::appWidth, height / Config::appHeight);
    const Size fitted{Config::appWidth * scale, Config::appHeight * scale};
    return {(width - fitted.width) / 2, (height - fitted.height) / 2, fitted.width, fitted.height};
}

} // namespace zentavio::ViewPortUtil
