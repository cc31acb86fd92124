/*
 * Builds a button of fixed height whose label takes its font from the language at the time of
 * construction.
 */
#include "game/controls/MultiLanguagePinkButton.h"

#include "game/Language.h"
#include "game/Pictures.h"

namespace zentavio {

// With the default `w` of 200 the label is 200 - 20 = 180 wide, 10 in from each side.
MultiLanguagePinkButton::MultiLanguagePinkButton(const std::string& label, float w)
    : SkinnedButton(std::make_unique<Scale3Image>(sharedTexture("frame043"), 15, 6), {w, 55}),
      tf(addAt<TextField>({10, 8}, Size{w - 20, 34}, label,
                          TextStyle{.font = localized("Basic", "Doris"),
                                    .size = 26,
                                    .color = WHITE,
                                    .bold = true,
                                    .outline = 0xBE2A66})) {}

} // namespace zentavio
