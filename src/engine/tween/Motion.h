#pragma once

#include "engine/core/Lifetime.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// The state behind a `Tween` or a `Timeline`: values to move, parts to play, or both. Times are in seconds.
struct Motion {
    static constexpr int FOREVER = -1;

    struct Track {
        float* value;
        float to;
        std::optional<float> from; // read when the motion first starts
    };
    struct Part {
        double start;
        std::shared_ptr<Motion> motion;
    };

    /// Plays up to `time`, counted from before the delay.
    void playTo(double time);
    /// Of one run.
    double length() const;
    /// With the delay and all runs.
    double totalLength() const;
    /// Leaves alone from now on the values that `newer` moves.
    void yieldTo(const Motion& newer);

    Lifetime life;
    double delay = 0;
    double duration = 0;
    int runs = 1;
    Easing easing = quadOut;
    std::vector<Track> tracks;
    std::vector<Part> parts;
    std::function<void()> onStart, onComplete;
    std::function<void(float)> onUpdate;

    int steps = 0;
    int run = 0;
    bool isStarted = false, isComplete = false;
    bool isPaused = false; // by its own handle
    bool isHeld = false;   // by a pause of all

private:
    void start();
    void show(double time);
    void rewindParts();
};

} // namespace engine
