/*
 * Steps the engine frame by frame, at 60 steps a second, and checks what tweens, timelines, timers
 * and clips have done by then. Callbacks note a frame number or a word, and the order of those
 * notes is the result. The last two tests need no engine: they sample easings and a curve
 * directly.
 */
#include "engine/core/Clocks.h"

#include "EngineFixture.h"
#include "engine/display/MovieClip.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Clocks = EngineFixture;

// At 60 steps a second 0.3 s ends in frame 18, and 0.1 + 0.2 + 0.4 s in frame 42. Six hundred
// rounds of 0.1 s must end in frame 3600 together with the single minute; a rounding error carried
// from round to round would move them apart.
TEST_F(Clocks, DurationsDoNotDrift) {
    int frame = 0;
    std::vector<int> ends;
    const auto note = [&] { ends.push_back(frame); };
    delayedCall(root, 0.3s, note);
    Timeline{root}.wait(0.1s).wait(0.2s).wait(0.4s).then(note);
    animate(root, 0.1s).times(600).then(note);
    everyPeriod(root, 60s, note);
    while (++frame <= 3600)
        step();
    EXPECT_THAT(ends, ElementsAre(18, 42, 3600, 3600));
}

// The pause holds what exists at that moment, so a tween made afterwards runs. Resuming all leaves
// alone what was paused by hand earlier, while killing all takes that too, and resume() cannot
// bring it back.
TEST_F(Clocks, PauseAndKillReachOnlyTheTweensOfThatMoment) {
    delayedCall(root, 0.1s, say("held"));
    const Animation pausedByHand = delayedCall(root, 0.1s, say("paused by hand"));
    pausedByHand.pause();
    pauseAllTweens();
    delayedCall(root, 0.1s, say("later"));
    step(20);
    resumeAllTweens();
    step(20);
    EXPECT_THAT(heard, ElementsAre("later", "held"));

    heard.clear();
    killAllTweens();
    pausedByHand.resume();
    delayedCall(root, 0.1s, say("after the kill"));
    step(20);
    EXPECT_THAT(heard, ElementsAre("after the kill"));
}

TEST_F(Clocks, ClipsRunThroughAPauseAndOnlyTimersInTheBackground) {
    auto& clip = root.add<MovieClip>(std::vector<Texture>(3), 30, false);
    clip.complete.connect(root, say("clip"));
    clip.play();
    delayedCall(root, 0.1s, say("tween"));
    startTimer(root, 50ms, 2, say("timer"));
    engine.setRunning(false);
    step(60);
    engine.setRunning(true);
    pauseAllTweens();
    // The clip needs 3 frames at 30 a second, 0.1 s or 6 steps. After 5 it must still be silent,
    // which proves that the 60 steps in the background did not move it.
    step(5);
    EXPECT_THAT(heard, ElementsAre("timer", "timer"));
    step(60);
    EXPECT_THAT(heard, ElementsAre("timer", "timer", "clip"));
}

// One round lasts 2 s: a and b start together, "middle" comes when b ends at 1 s, then a goes on
// from 30 to 90. Step 15 gives 15 and 15; step 90 is halfway through the last part, so a is 60.
// Step 135 is 0.25 s into the second round, which starts from 0 again.
TEST_F(Clocks, ATimelinePlaysItsPartsInOrderAndRepeatsFromTheSameValues) {
    Quad& a = addBox(root);
    Quad& b = addBox(root);
    Timeline line{root};
    line.append(a, 0.5s).to(&Node::x, 30).ease(linear);
    line.join(b, 1s).to(&Node::x, 60).ease(linear);
    line.call(say("middle")).append(a, 1s).to(&Node::x, 90).ease(linear);
    line.forever();
    step(15);
    EXPECT_EQ((Point{a.x, b.x}), (Point{15, 15}));
    step(75);
    EXPECT_EQ((Point{a.x, b.x}), (Point{60, 60}));
    step(45);
    EXPECT_EQ((Point{a.x, b.x}), (Point{15, 15}));
    EXPECT_THAT(heard, ElementsAre("middle"));
}

// Only x is taken over. The earlier tween keeps moving y to 100 and still calls its callback at
// its own end.
TEST_F(Clocks, ALaterTweenTakesOverAValueButTheEarlierOneStillEnds) {
    Quad& box = addBox(root);
    tween(box, 1s).moveTo({100, 100}).then(say("earlier"));
    step(10);
    tween(box, 0.1s).to(&Node::x, -5);
    step(60);
    EXPECT_EQ(box.position(), (Point{-5, 100}));
    EXPECT_THAT(heard, ElementsAre("earlier"));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Easing easing :
         {quadOut, expoOut, expoInOut, backIn, backOut, elasticOut, elasticInOut, bounceOut, bounceInOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-5);
        EXPECT_NEAR(easing(1), 1, 1e-5);
        // Neighbouring samples may differ by 0.03 at most, which leaves room for steep stretches
        // but not for a break between the pieces of a curve.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(easing(static_cast<float>(i) / 1000), easing(static_cast<float>(i + 1) / 1000), 0.03)
                << i;
    }
}

TEST(Curve, PassesThroughItsPointsAtAnEvenPace) {
    // The repeated point is a stretch of no length, which must neither stop the pace nor spoil it.
    // The straight lines add up to 500, so each of the 500 strides is about one unit.
    const Curve curve{{{0, 0}, {10, 0}, {10, 0}, {200, 0}, {200, 300}}};
    const float stride = (curve.pointAt(0.002F) - curve.pointAt(0)).length();
    float nearest = 1000;
    for (int i = 0; i < 500; ++i) {
        const Point here = curve.pointAt(static_cast<float>(i) / 500);
        ASSERT_NEAR((curve.pointAt(static_cast<float>(i + 1) / 500) - here).length(), stride, 0.05);
        // Keeps the smallest distance to the corner, since no sample needs to fall exactly on it.
        nearest = std::min(nearest, (here - Point{200, 0}).length());
    }
    EXPECT_LT(nearest, 1);
    EXPECT_EQ(curve.pointAt(1), (Point{200, 300}));
    EXPECT_NEAR(curve.angleAt(1), PI / 2, 0.05);
}

} // namespace
} // namespace engine
