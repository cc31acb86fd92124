/*
 * Flashes the picture for a right or wrong answer, with a sound for a wrong one only. The signal
 * must be set before the first show, as its pointer starts out null.
 */
#include "game/comps/common/Marker.h"

#include "game/Main.h"
#include "game/Pictures.h"
#include "game/events/GameEvent.h"

namespace zentavio {

Marker::Marker() {
    touchable = false;
}

void Marker::show(bool isRight) {
    if (!isRight)
        Main::sfxManager.playSound("wrong");
    mark.setTexture(sharedTexture(isRight ? "right" : "wrong"));
    // The pivot depends on the texture's size, so it is set again after each change of picture.
    mark.centerPivot();
    mark.alpha = 1;
    mark.visible = true;
    fade.kill();
    fade = tween(mark, 0.2s).fadeTo(0).delay(0.1s).ease(backIn).then([this] {
        mark.visible = false;
        signal->send(GameEvent::MARKER_TWEEN_COMPLETE);
    });
}

} // namespace zentavio
