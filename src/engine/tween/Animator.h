#pragma once

#include "engine/tween/Motion.h"

namespace engine {

/// The clock of the tweens, timelines and delayed calls.
class Animator {
public:
    void add(std::shared_ptr<Motion> motion) { motions.push_back(std::move(motion)); }
    void step();

    void holdAll(bool isHeld);
    void killAll();
    /// Two motions never fight over a value: the one that starts later takes it.
    void makeWayFor(const Motion& newer);

private:
    std::vector<std::shared_ptr<Motion>> motions;
};

} // namespace engine
