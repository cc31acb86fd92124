/*
 * Lays a text label over a stretchable skin, in a button of fixed height and chosen width.
 */
#include "game/controls/MultiLanguageBlueButton.h"

#include "game/Language.h"
#include "game/Pictures.h"

namespace zentavio {
namespace {

constexpr float HEIGHT = 75;
constexpr float MARGIN = 16;

TextStyle labelStyle() {
    return {
        .font = localized("Basic", "Doris"), .size = 36, .color = WHITE, .bold = true, .outline = 0x1769B0};
}

} // namespace

// At the default width of 180 the label is 180 - 32 = 148 wide and 75 - 16 = 59 high.
MultiLanguageBlueButton::MultiLanguageBlueButton(const std::string& title, float width)
    : SkinnedButton(std::make_unique<Scale3Image>(sharedTexture("btnBlue"), 45, 89), {width, HEIGHT}),
      tf(addAt<TextField>({MARGIN, 4}, Size{width - 2 * MARGIN, HEIGHT - 16}, title, labelStyle())) {}

} // namespace zentavio
