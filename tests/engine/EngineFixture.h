/*
 * Runs an engine on a simulated device, and lets tests advance time, touch the stage and note
 * callbacks. Tests act through step(), point() and its shortcuts, and then read `heard`.
 */
#pragma once

#include "engine/Runtime.h"
#include "engine/display/Shapes.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace engine {

/// The engine alone on the test device.
class EngineFixture : public testing::Test {
protected:
    using Phase = platform::PointerEvent::Phase;

    // The device ticks before the engine steps, so each step sees the device's new state.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            outside.system.tick();
            engine.step();
        }
    }
    // Places are in window coordinates; they match the stage until a test sets another viewport.
    void point(Phase phase, Point place, int finger = 0) {
        engine.onPointer({phase, finger, place.x, place.y});
    }
    void drag(Point from, Point to) {
        point(Phase::Down, from);
        point(Phase::Move, to);
        point(Phase::Up, to);
    }
    void tap(Point place) { drag(place, place); }
    Quad& addBox(Container& parent, Point place = {}) {
        return parent.addAt<Quad>(place, Size{100, 100}, WHITE);
    }
    /// A callback that notes `word` in `heard`.
    std::function<void()> say(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }

    // Declared before the engine, which is built on its services and must be destroyed first.
    support::TestDevice outside;
    Runtime engine{outside.services, {640, 1136}};
    Container& root = engine.root;
    std::vector<std::string> heard;
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace engine
