/*
 * Advances the motions by one fixed step at a time, and drops those that are complete or dead
 * after all have played.
 */
#include "engine/tween/Animator.h"

#include "engine/core/Time.h"

namespace engine {

void Animator::step() {
    const std::size_t count = motions.size(); // those made meanwhile start with the next step
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may add motions and so move the vector's storage, but not the motion itself.
        Motion& motion = *motions[i];
        // Time comes from a whole count of steps, so rounding errors do not add up.
        if (!motion.isPaused && !motion.isHeld)
            motion.playTo(static_cast<double>(++motion.steps) / STEPS_PER_SECOND);
    }
    std::erase_if(motions, [](const auto& motion) { return motion->isComplete || !motion->life.isAlive(); });
}

void Animator::holdAll(bool isHeld) {
    for (const auto& motion : motions)
        motion->isHeld = isHeld;
}

// The dead motions stay in the list until the next step() removes them.
void Animator::killAll() {
    for (const auto& motion : motions)
        motion->life.end();
}

void Animator::makeWayFor(const Motion& newer) {
    for (const auto& motion : motions)
        motion->yieldTo(newer);
}

} // namespace engine
