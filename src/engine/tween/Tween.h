#pragma once

#include "engine/core/Time.h"
#include "engine/display/Node.h"
#include "engine/tween/Easing.h"

namespace engine {

struct Motion;

/// A handle on something that runs on the tweens' clock. It may be dropped at once, or kept after the end;
/// a default-made one stands for nothing. What it stands for starts with the next step.
class Animation {
public:
    Animation() = default;

    bool isActive() const;
    void pause() const;
    void resume() const;
    /// Ends it where it stands, without its callbacks.
    void kill() const;

protected:
    explicit Animation(std::shared_ptr<Motion> motion) : motion(std::move(motion)) {}

    std::shared_ptr<Motion> motion;
};

/// Moves values from where they are when it starts, by default with `quadOut`. A value that a later tween
/// starts to move is left to that one.
class Tween : public Animation {
public:
    Tween& to(float Node::*property, float value);
    /// Any value that lives as long as the tween's owner.
    Tween& to(float& variable, float value);
    Tween& moveTo(Point place) { return to(&Node::x, place.x).to(&Node::y, place.y); }
    Tween& scaleTo(float scale) { return to(&Node::scaleX, scale).to(&Node::scaleY, scale); }
    Tween& fadeTo(float alpha) { return to(&Node::alpha, alpha); }

    Tween& ease(Easing easing);
    Tween& delay(Seconds time);
    /// Plays it this many times in all, each from the same starting values.
    Tween& times(int runs);
    Tween& forever();

    /// Runs when the delay is over.
    Tween& onStart(std::function<void()> callback);
    /// Runs at each step with the eased part of the way, 0 to 1.
    Tween& onUpdate(std::function<void(float)> callback);
    Tween& then(std::function<void()> callback);

private:
    friend class Timeline;
    friend Tween tween(Node& node, Seconds duration);
    friend Tween animate(const Owner& owner, Seconds duration);
    Tween(const Owner& owner, Node* node, Seconds duration);

    Node* node;
};

/// Tweens, waits and calls, one after the other.
class Timeline : public Animation {
public:
    explicit Timeline(const Owner& owner);

    /// A tween that starts when all before it is over.
    Tween append(Node& node, Seconds duration);
    /// A tween that starts together with the one added last.
    Tween join(Node& node, Seconds duration);
    Timeline& wait(Seconds time);
    Timeline& call(std::function<void()> callback);

    Timeline& delay(Seconds time);
    Timeline& forever();
    Timeline& then(std::function<void()> callback);

private:
    Tween insert(double start, Node& node, Seconds duration);
};

/// Ends with `node`.
Tween tween(Node& node, Seconds duration);
/// A tween of no node's properties, for `to` with a variable and for `onUpdate`.
Tween animate(const Owner& owner, Seconds duration);
Animation delayedCall(const Owner& owner, Seconds delay, std::function<void()> callback);

// These three reach what exists at this moment, not what is made later.
void pauseAllTweens();
void resumeAllTweens();
void killAllTweens();

} // namespace engine
