/*
 * Builds motions and hands out handles that share them. `tween`, `animate` and the `Timeline`
 * constructor give their motion to the runtime's animator, while a timeline's tweens and calls go
 * into its own list of parts instead. The setters write straight into the shared `Motion`, so a
 * chain of them should be complete before the next step starts it.
 */
#include "engine/tween/Tween.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

std::shared_ptr<Motion> makeMotion(const Lifetime& within, Seconds duration) {
    auto motion = std::make_shared<Motion>();
    motion->life = within.inner();
    motion->duration = duration.count();
    return motion;
}

} // namespace

// False for an empty handle, but true during the delay and while paused. `kill` ends the life
// without setting `isComplete`, so both are asked.
bool Animation::isActive() const {
    return motion && !motion->isComplete && motion->life.isAlive();
}

void Animation::pause() const {
    if (motion)
        motion->isPaused = true;
}

void Animation::resume() const {
    if (motion)
        motion->isPaused = false;
}

void Animation::kill() const {
    if (motion)
        motion->life.end();
}

Tween::Tween(const Owner& owner, Node* node, Seconds duration)
    : Animation(makeMotion(owner.lifetime(), duration)), node(node) {}

Tween& Tween::to(float Node::*property, float value) {
    return to(node->*property, value);
}

Tween& Tween::to(float& variable, float value) {
    motion->tracks.push_back({&variable, value, {}});
    return *this;
}

Tween& Tween::ease(Easing easing) {
    motion->easing = easing;
    return *this;
}

Tween& Tween::delay(Seconds time) {
    motion->delay = time.count();
    return *this;
}

Tween& Tween::times(int runs) {
    motion->runs = runs;
    return *this;
}

Tween& Tween::forever() {
    return times(Motion::FOREVER);
}

Tween& Tween::onStart(std::function<void()> callback) {
    motion->onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void(float)> callback) {
    motion->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::then(std::function<void()> callback) {
    motion->onComplete = std::move(callback);
    return *this;
}

Timeline::Timeline(const Owner& owner) : Animation(makeMotion(owner.lifetime(), 0s)) {
    runtime().animator.add(motion);
}

Tween Timeline::insert(double start, Node& node, Seconds duration) {
    Tween part{node, &node, duration};
    motion->parts.push_back({start, part.motion});
    return part;
}

// The start is fixed at this moment: making an earlier part longer afterwards does not move this
// one, so finish a part before appending the next.
Tween Timeline::append(Node& node, Seconds duration) {
    return insert(motion->length(), node, duration);
}

// A wait adds no part, so a join after one still goes back to the start of the last tween or call.
Tween Timeline::join(Node& node, Seconds duration) {
    return insert(motion->parts.empty() ? 0 : motion->parts.back().start, node, duration);
}

Timeline& Timeline::wait(Seconds time) {
    motion->duration = motion->length() + time.count();
    return *this;
}

// A call is a part of zero duration that has only a completion callback. Its life is taken from
// the timeline's, whereas an inserted tween takes its node's.
Timeline& Timeline::call(std::function<void()> callback) {
    const auto part = makeMotion(motion->life, 0s);
    part->onComplete = std::move(callback);
    motion->parts.push_back({motion->length(), part});
    return *this;
}

Timeline& Timeline::delay(Seconds time) {
    motion->delay = time.count();
    return *this;
}

Timeline& Timeline::forever() {
    motion->runs = Motion::FOREVER;
    return *this;
}

Timeline& Timeline::then(std::function<void()> callback) {
    motion->onComplete = std::move(callback);
    return *this;
}

// `animate` leaves the node pointer null, and `to` with a property reads through it, so it must be
// set here.
Tween tween(Node& node, Seconds duration) {
    Tween made = animate(node, duration);
    made.node = &node;
    return made;
}

Tween animate(const Owner& owner, Seconds duration) {
    Tween made{owner, nullptr, duration};
    runtime().animator.add(made.motion);
    return made;
}

// A tween with no tracks, as long as the delay, whose completion is the call. Killing the handle
// cancels it.
Animation delayedCall(const Owner& owner, Seconds delay, std::function<void()> callback) {
    return animate(owner, delay).then(std::move(callback));
}

void pauseAllTweens() {
    runtime().animator.holdAll(true);
}

void resumeAllTweens() {
    runtime().animator.holdAll(false);
}

void killAllTweens() {
    runtime().animator.killAll();
}

} // namespace engine
