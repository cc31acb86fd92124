/*
 * Lays a game's title over a ribbon picture, in a text box as large as the picture.
 */
#include "game/comps/common/menus/TitleBanner.h"

#include "engine/core/Utf8.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Pictures.h"

namespace zentavio {

TitleBanner::TitleBanner(const std::string& title) {
    touchable = false;
    const Size size = add<Image>(sharedTexture("titleBanner")).size;
    // The length is in characters, not bytes: 10 Korean ones take 30 bytes in UTF-8 and still get
    // size 36.
    add<TextField>(size, title,
                   TextStyle{.font = Config::defaultFontFamily,
                             .size = characterCount(title) > 18 ? 28.0F : 36.0F,
                             .color = 0xFFFF00,
                             .bold = true,
                             .outline = 0x7A1208});
}

} // namespace zentavio
