#pragma once

#include "engine/display/MovieClip.h"
#include "game/Pictures.h"
#include "game/SpritePool.h"

namespace zentavio {

/// A clip that plays once and removes itself. It leaves the stage as it was made, ready for its next use.
class EffectClip : public MovieClip {
public:
    EffectClip(std::vector<Texture> frames, int fps);

private:
    void onRemovedFromStage() override;
};

/// The burst for a right piece.
struct PangEffectMC : EffectClip {
    PangEffectMC() : EffectClip(sharedFrames("pang"), 30) {}
};

/// An explosion.
struct BombA : EffectClip {
    BombA() : EffectClip(sharedFrames("bombB"), 40) {}
};

/// Plays one of the pool's clips with its centre at `place`. With none to spare, the effect is skipped and
/// the result is null.
template <class Clip>
Clip* playEffect(SpritePool<Clip>& pool, Container& parent, Point place, float scale = 1) {
    Clip* clip = pool.lendTo(parent);
    if (clip) {
        clip->centerPivot();
        clip->setScale(scale);
        clip->moveTo(place);
        clip->play();
    }
    return clip;
}

} // namespace zentavio
