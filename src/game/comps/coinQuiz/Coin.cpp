/*
 * Makes a coin swell while it is held and reports swipes towards the other tray. Moves are skipped
 * so that they do not restart the tween.
 */
#include "game/comps/coinQuiz/Coin.h"

#include "engine/tween/Tween.h"
#include "game/Pictures.h"

namespace zentavio::coinQuiz {

Coin::Coin(int val, std::string_view pos)
    : Image(gameTexture("coin" + std::to_string(val))), val(val), pos(pos) {
    touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Moved)
            tween(*this, 0.2s).scaleTo(touch.isOver() ? 1 : 1.2F);
    });
    swipe.swiped.connect(*this, [this](Point offset) {
        // Only the vertical part counts, so a purely sideways swipe is taken as up.
        const std::string_view direction = offset.y > 0 ? DOWN : UP;
        if (direction != this->pos)
            swipedAway.send(direction);
    });
}

} // namespace zentavio::coinQuiz
