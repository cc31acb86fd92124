#include "desktop/Desktop.h"

#include "desktop/Input.h"
#include "desktop/StepClock.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace desktop {

using std::chrono::steady_clock;

constexpr std::chrono::milliseconds DELIVERY_TIME{4}; // then a frame has its turn

Desktop::Desktop() {
    // Left to itself, the allocator learns to keep freed blocks as large as an atlas rather than give them
    // back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void Desktop::openWindow() {
    screen.show();
    audio.open(); // no sooner: making a renderer sets hints
    const std::string path = "/assets/icon.png";
    if (auto icon = files.readImage(path))
        screen.setIcon(std::move(*icon));
    else
        system.warn("cannot load " + path);
}

Desktop::~Desktop() {
    stopJobs(); // they use the other members
}

void Desktop::stopJobs() {
    audio.stopWaiting();
    system.workers.stop();
}

int Desktop::run(platform::Application& application) {
    // Only now, so that the application's files are being decoded while the window takes its time to open.
    if (isRunning()) {
        openWindow();
        application.onResize();
    }
    Input input{application, screen};
    StepClock clock;
    while (isRunning()) {
        const bool mayRest = system.workers.deliver(DELIVERY_TIME, [this] { return isRunning(); });
        const int steps = clock.takeDueSteps(steady_clock::now(), application.frameRate());
        for (int step = 0; step < steps && isRunning(); ++step)
            application.step();
        if (!isRunning())
            break;
        // At the full rate a step is never far off. In the background, an exposed window cannot wait for one.
        if (steps > 0 || application.frameRate() < platform::STEPS_PER_SECOND)
            application.draw();
        sharing.deliver();
        handleEvents(input, mayRest ? clock.nextStep() : steady_clock::now());
    }
    stopJobs();
    return system.exitCode.value_or(EXIT_SUCCESS);
}

/// Sleeps until the given time or the first event, then handles all that have come.
void Desktop::handleEvents(Input& input, steady_clock::time_point waitUntil) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(waitUntil - steady_clock::now());
    if (isRunning() && wait.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    for (SDL_Event event; isRunning() && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            system.quit(EXIT_SUCCESS);
        else
            input.handle(event);
    }
}

int refuseToStart(const std::string& reason) {
    std::fprintf(stderr, "zentavio: %s\n", reason.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zentavio", reason.c_str(), nullptr);
    return EXIT_FAILURE;
}

} // namespace desktop
