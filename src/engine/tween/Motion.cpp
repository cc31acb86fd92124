/*
 * Plays a motion to a given time: its own tracks, its callbacks and the motions nested in it as
 * parts. playTo() takes off the delay, starts the motion once, finishes the runs that have passed
 * and shows the rest through show(), which passes the time on to the parts. Callbacks may end the
 * motion's life, so this is checked again after them.
 */
#include "engine/tween/Motion.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double SLACK = 1e-6; // 18 steps must reach 0.3 s, whatever the rounding

} // namespace

double Motion::length() const {
    double end = duration;
    for (const Part& part : parts)
        end = std::max(end, part.start + part.motion->totalLength());
    return end;
}

// A delay of 0.5 and three runs of 2 make 6.5. An endless part makes the length of its parent
// infinite too.
double Motion::totalLength() const {
    return runs == FOREVER ? std::numeric_limits<double>::infinity() : delay + length() * runs;
}

void Motion::playTo(double time) {
    time -= delay;
    if (isComplete || time < -SLACK || !life.isAlive())
        return;
    if (!isStarted)
        start();

    const double runLength = length();
    // The first run skips the product, since 0 times an infinite length is not a number.
    const auto intoRun = [&] { return run > 0 ? time - run * runLength : time; };
    // One step can pass the end of several runs. Each is shown at its very end first, so that
    // values and parts arrive there.
    while (intoRun() >= runLength - SLACK) {
        show(runLength);
        if (!life.isAlive())
            return;
        // A motion of no length completes at once, as it would otherwise loop here forever.
        if (++run == runs || runLength <= 0) {
            isComplete = true;
            if (onComplete)
                onComplete();
            return;
        }
        rewindParts();
    }
    show(std::max(intoRun(), 0.0));
}

void Motion::start() {
    isStarted = true;
    if (onStart)
        onStart();
    if (tracks.empty() || !life.isAlive())
        return;
    // Read after onStart, which may still set the values. A start once known is kept, so each
    // repeat begins from the same place.
    for (Track& track : tracks)
        track.from = track.from.value_or(*track.value);
    runtime().animator.makeWayFor(*this);
}

void Motion::show(double time) {
    if (!life.isAlive())
        return;
    // A duration of 0 counts as finished, which avoids dividing by it.
    const float way = time >= duration ? 1 : easing(static_cast<float>(time / duration));
    for (const Track& track : tracks) {
        const float from = track.from.value_or(track.to);
        *track.value = way == 1 ? track.to : from + (track.to - from) * way;
    }
    if (onUpdate)
        onUpdate(way);
    // A part whose turn has not come gets a negative time, which playTo() ignores.
    for (const Part& part : parts)
        if (life.isAlive())
            part.motion->playTo(time - part.start);
}

void Motion::rewindParts() {
    for (const Part& part : parts) {
        part.motion->isStarted = part.motion->isComplete = false;
        part.motion->run = 0;
    }
}

// Gives up the tracks whose values the newer motion drives, and plays on with the others. A motion
// that has not started keeps its tracks, since it will take the values itself when it does.
void Motion::yieldTo(const Motion& newer) {
    if (this == &newer || !isStarted || isComplete)
        return;
    for (const Track& taken : newer.tracks)
        std::erase_if(tracks, [&](const Track& track) { return track.value == taken.value; });
    // An endless timeline, such as a pulse, outlasts whatever cuts in, and then carries on whole.
    if (runs != FOREVER)
        for (const Part& part : parts)
            part.motion->yieldTo(newer);
}

} // namespace engine
