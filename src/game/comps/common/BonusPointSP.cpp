/*
 * Shows won points as text that waits a quarter of a second, then rises 32 units while it fades.
 */
#include "game/comps/common/BonusPointSP.h"

namespace zentavio {

BonusPointSP::BonusPointSP()
    : text(add<TextField>(Size{200, 34}, "",
                          TextStyle{.font = "dorisYellowSmall", .size = 32, .color = WHITE})) {
    touchable = false;
    text.pivotX = 100;
}

void BonusPointSP::play(int score) {
    text.setText(std::string{"+"} + std::to_string(score));
    text.y = 0;
    text.alpha = 1;
    // Stops a rise left over from an earlier use, whose end would remove the piece too soon.
    rise.kill();
    rise = tween(text, 1s).to(&Node::y, -32).fadeTo(0).delay(0.25s).then([this] { removeFromParent(); });
}

} // namespace zentavio
