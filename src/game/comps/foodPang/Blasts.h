#pragma once

#include "engine/tween/Tween.h"
#include "game/comps/common/EffectClips.h"

// What the items show when they fire.
namespace zentavio::foodPang {

/// Pictures that gather at the origin and then shoot off the screen. Hidden until played.
class Volley : public Container {
public:
    void play(Point origin);

protected:
    Volley();
    /// `heading` is one unit along an axis.
    void addShot(std::vector<Texture> frames, Point anchor, Point heading, float degrees = 0);

private:
    struct Shot {
        MovieClip* clip;
        Point goal;
    };
    void hide();

    std::vector<Shot> shots;
    Animation flight;
};

struct Fire : Volley {
    Fire();
};

struct StripeH : Volley {
    StripeH();
};

struct StripeV : Volley {
    StripeV();
};

struct Bomb : EffectClip {
    Bomb() : EffectClip(gameFrames("explosion_"), 12) {}
};

class Hammer : public MovieClip {
public:
    Hammer();

    /// Flies to `target`, swings there, and removes itself.
    void strike(Point start, Point target);
};

} // namespace zentavio::foodPang
