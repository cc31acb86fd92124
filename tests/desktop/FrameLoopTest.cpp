/*
 * Tests the clock that turns elapsed time into game steps, and the desktop loop that feeds an
 * application. The clock gets made-up times, so those tests do not wait. For the loop, the fixture
 * is itself the application: SDL events are queued, `run` handles them, and the callbacks write
 * what arrived to `heard`. A quit event or a call to `quit` ends the run. SDL's dummy drivers
 * stand in for a real display and sound device.
 */
#include "ScopedVariable.h"
#include "TemporaryFolder.h"
#include "desktop/Desktop.h"
#include "desktop/StepClock.h"

#include <SDL2/SDL.h>
#include <atomic>
#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(StepClock, AMinuteIs3600StepsOnAnyDisplay) {
    for (const int refreshRate : {24, 59, 60, 144}) {
        StepClock clock;
        const StepClock::Time start{1h};
        // The first call starts the clock; steps are counted from this moment.
        clock.takeDueSteps(start, 60);
        int steps = 0;
        for (int frame = 1; frame <= 60 * refreshRate; ++frame)
            steps += clock.takeDueSteps(start + frame * 1'000'000'000ns / refreshRate, 60);
        EXPECT_EQ(steps, 3600) << refreshRate;
    }
}

TEST(StepClock, NeitherAStallNorTheBackgroundIsMadeUpFor) {
    StepClock clock;
    const StepClock::Time start{1h};
    clock.takeDueSteps(start, 60);
    // Ten seconds at 60 steps would be 600 steps; the clock gives out its maximum and drops the
    // rest.
    EXPECT_EQ(clock.takeDueSteps(start + 10s, 60), StepClock::MAX_CATCH_UP);
    // `nextStep` is the exact moment a step falls due: a nanosecond earlier there is none.
    EXPECT_EQ(clock.takeDueSteps(clock.nextStep() - 1ns, 60), 0);
    EXPECT_EQ(clock.takeDueSteps(clock.nextStep(), 60), 1);
    clock.takeDueSteps(start + 11s, 2);
    EXPECT_EQ(clock.nextStep(), start + 11500ms);
    // Back at 60 steps a second, the 0.4 seconds since the last call would hold 24 steps, but the
    // time spent at the slow rate yields just one.
    EXPECT_EQ(clock.takeDueSteps(start + 11400ms, 60), 1);
}

struct FrameLoop : testing::Test, platform::Application {
    void onPointer(const platform::PointerEvent& event) override {
        // The names stand in the order of the `Phase` values, which serve as the index.
        const std::string phase = std::array{"down ", "move ", "up "}.at(static_cast<int>(event.phase));
        heard.push_back(phase + std::to_string(event.finger) + " at " + std::to_string(int(event.x)));
    }
    void onBackButton() override { heard.emplace_back("back"); }
    void onDeactivate() override { heard.emplace_back("deactivate"); }
    void onActivate() override { heard.emplace_back("activate"); }
    void onResize() override {}
    void onExpose() override {}
    int frameRate() const override { return platform::STEPS_PER_SECOND; }
    void step() override {}
    void draw() override {}

    TemporaryFolder folder;
    // The variables are set before `desktop` is built below them, and the data folder points into
    // the temporary one.
    ScopedVariable variables[3]{
        {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_DATA_HOME", folder.path}};
    Desktop desktop;
    platform::System& system = desktop.device().system;
    std::vector<std::string> heard;
};

SDL_Event mouse(Uint32 type, Uint8 button, Uint32 device = 0) {
    return {.button = {.type = type, .which = device, .button = button, .x = 7}};
}

SDL_Event focus(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

TEST_F(FrameLoop, PassesEachInputOnOnce) {
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 9}};
    for (SDL_Event event : std::initializer_list<SDL_Event>{
             focus(SDL_WINDOWEVENT_FOCUS_GAINED),
             motion,
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
             focus(SDL_WINDOWEVENT_FOCUS_LOST),
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
             focus(SDL_WINDOWEVENT_FOCUS_GAINED),
             motion,
             mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
             {.tfinger = {.type = SDL_FINGERDOWN, .x = 1}},
             {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
             {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
             {.type = SDL_QUIT},
         })
        SDL_PushEvent(&event);

    // Not passed on are the first focus gain, the motion with no button down, the right button,
    // the mouse press that SDL makes from a touch, and the repeated Escape. The left press while
    // the focus is lost activates the game first, so the focus gain after it adds nothing. The
    // mouse is finger 0, so the touch becomes finger 1, and its x of 1 means the full width.
    EXPECT_EQ(desktop.run(*this), 0);
    EXPECT_THAT(heard,
                ElementsAre("deactivate", "activate", "down 0 at 7", "move 0 at 9", "up 0 at 7",
                            "down 1 at " + std::to_string(desktop.device().screen.size().width), "back"));
}

SDL_Window* theWindow() {
    // Tries the window ids upwards from 1, and ends only if a window is open.
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id))
        ++id;
    return SDL_GetWindowFromID(id);
}

TEST_F(FrameLoop, APressIsMeasuredFromTheScreensEdgeAndNeedsNoReleaseBeforeIt) {
    const auto onceOpen = [] {
        // The screen sits in the middle, (1000 - 400) / 2 = 300 pixels from the left. The mouse at
        // 7 is thus at 7 - 300 = -293, and the touch at half the width is at 500 - 300 = 200.
        SDL_SetWindowSize(theWindow(), 1000, 600); // the screen is 400 wide
        for (SDL_Event event : std::initializer_list<SDL_Event>{
                 mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                 focus(SDL_WINDOWEVENT_FOCUS_LOST),
                 mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                 {.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5}},
                 {.type = SDL_QUIT},
             })
            SDL_PushEvent(&event);
    };
    // The empty job is a way to have `onceOpen` run on the frame thread while the loop is going.
    system.runInBackground([] {}, onceOpen);

    desktop.run(*this);
    EXPECT_THAT(heard,
                ElementsAre("down 0 at -293", "deactivate", "activate", "down 0 at -293", "down 1 at 200"));
}

TEST_F(FrameLoop, CompletesJobsOnItsOwnThreadAndDropsThoseLeftAtTheEnd) {
    std::thread::id worker, completer;
    // Its use count tells whether the jobs were destroyed: each of the 50 holds one copy in its
    // work and one in its completion.
    const auto captured = std::make_shared<int>();
    std::atomic<int> worked = 0;
    system.runInBackground([&] { worker = std::this_thread::get_id(); },
                           [&] {
                               completer = std::this_thread::get_id();
                               for (int job = 0; job < 50; ++job)
                                   system.runInBackground([captured, &worked] { ++worked; },
                                                          [captured] { ADD_FAILURE(); });
                               system.quit(3);
                               // The loop's thread is busy here, so no completion can run in the
                               // meantime.
                               while (worked < 50) // so that the quit finds them done and not yet delivered
                                   std::this_thread::sleep_for(1ms);
                           });

    EXPECT_EQ(desktop.run(*this), 3);
    EXPECT_NE(worker, completer);
    EXPECT_EQ(completer, std::this_thread::get_id());
    // All copies are gone, so the undelivered jobs were destroyed by the time `run` returned.
    EXPECT_EQ(captured.use_count(), 1);
}

} // namespace
} // namespace desktop
