/*
 * Builds the shared motions of buttons, prompts and pop-ups from tweens and timelines on the given
 * node.
 */
#include "game/utils/AnimEffects.h"

#include "game/Main.h"

namespace zentavio::AnimEffects {

void elasticScaleAuto(Node& target) {
    Main::sfxManager.playSound("plop");
    Timeline bounce{target};
    // The two steps last 0.1 + 0.3 = 0.4 seconds, which is DELAY; change them together.
    bounce.append(target, 0.1s).scaleTo(0.8F);
    bounce.append(target, 0.3s).scaleTo(1).ease(elasticOut);
}

void bounceThen(Container& page, Node& button, std::function<void()> action) {
    page.touchesReachChildren = false;
    elasticScaleAuto(button);
    delayedCall(page, DELAY, [&page, action = std::move(action)] {
        // Touches are let through again before the action, which may itself leave the page.
        page.touchesReachChildren = true;
        action();
    });
}

void shrink(Node& target, float scale, Seconds duration) {
    tween(target, duration).scaleTo(scale);
}

void elasticScale(Node& target, Seconds duration) {
    tween(target, duration).scaleTo(1).ease(elasticOut);
}

Timeline pulse(Node& target, float scale, Seconds duration) {
    Timeline beats{target};
    // One full beat takes twice the duration: 0.3 seconds each way makes 0.6.
    beats.append(target, duration).scaleTo(scale);
    beats.append(target, duration).scaleTo(1);
    return beats.forever();
}

Animation blink(Node& target) {
    // An earlier fade may have left the node half transparent, so each blink starts from full
    // view.
    target.alpha = 1;
    target.visible = true;
    return tween(target, 0.5s).fadeTo(0).forever();
}

void popIn(Node& popUp, float scale, Seconds duration) {
    PopUpManager::center(popUp);
    popUp.setScale(scale);
    elasticScale(popUp, duration);
}

} // namespace zentavio::AnimEffects
