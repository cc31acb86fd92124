/*
 * Takes a clip off its parent when it has played through and undoes its alpha, scale and pivot for
 * the next loan.
 */
#include "game/comps/common/EffectClips.h"

namespace zentavio {

EffectClip::EffectClip(std::vector<Texture> frames, int fps) : MovieClip(std::move(frames), fps, false) {
    touchable = false;
    complete.connect(*this, [this] { removeFromParent(); });
}

void EffectClip::onRemovedFromStage() {
    stop();
    alpha = 1;
    setScale(1);
    setPivot({});
}

} // namespace zentavio
