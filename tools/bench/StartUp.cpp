/*
 * Runs the real app and takes readings from inside its draw. After every frame, the step that
 * `watch` points to checks whether its moment has come, and if so reports and moves `watch` on or
 * quits. The steps lead from the first picture to the title. With `alsoAtRest` they go on to a CPU
 * sample on a still screen and another after onDeactivate.
 */
#include "Measures.h"
#include "desktop/Desktop.h"
#include "engine/ui/ScreenNavigator.h"
#include "support/Player.h"

namespace bench {
namespace {

using namespace support;

constexpr double SETTLING = 2500, SAMPLE = 4000; // milliseconds

/// The real app on the real frame loop, which looks at the clock after each frame.
class WatchedApp : public Zentavio {
public:
    WatchedApp(platform::Device& device, double launchedAt, bool alsoAtRest)
        : Zentavio(device), system(device.system), launchedAt(launchedAt), alsoAtRest(alsoAtRest) {}

    void draw() override {
        Zentavio::draw();
        (this->*watch)();
    }

private:
    void awaitPicture() {
        if (picturesIn().empty())
            return;
        report("firstPicture", milliseconds() - launchedAt);
        watch = &WatchedApp::awaitTitle;
    }
    void awaitTitle() {
        auto* navigator = find<ScreenNavigator>();
        if (!navigator)
            return;
        report("title", milliseconds() - launchedAt);
        report("memory", memory("VmHWM"), "start");
        if (!alsoAtRest)
            return system.quit(EXIT_SUCCESS);
        navigator->showScreen("main"); // starts the music
        navigator->showScreen("freeCoins");
        beginSample(&WatchedApp::sampleStill);
    }
    void sampleStill() {
        if (!finishSample("stillCpu"))
            return;
        // Called directly, so the app acts as if deactivated without any change to the window
        // itself.
        onDeactivate();
        beginSample(&WatchedApp::sampleBackground);
    }
    void sampleBackground() {
        if (finishSample("backgroundCpu"))
            system.quit(EXIT_SUCCESS);
    }

    // Puts the start of the sample SETTLING ahead, so the work of changing screens is not counted.
    // An empty `cpuAtStart` means that the sample has not begun.
    void beginSample(void (WatchedApp::*next)()) {
        watch = next;
        sampleStart = milliseconds() + SETTLING;
        cpuAtStart.reset();
    }
    // Called after each frame until it returns true. While the app settles, `passed` is negative;
    // the first frame after that takes the starting values. From then on, 80 ms of CPU time over
    // 4000 ms would be reported as 2 percent.
    bool finishSample(const std::string& figure) {
        if (!cpuAtStart && milliseconds() >= sampleStart) {
            sampleStart = milliseconds();
            cpuAtStart = cpuMilliseconds();
        }
        const double passed = milliseconds() - sampleStart;
        if (passed >= SAMPLE)
            report(figure, 100 * (cpuMilliseconds() - cpuAtStart.value()) / passed);
        return passed >= SAMPLE;
    }

    platform::System& system;
    double launchedAt;
    bool alsoAtRest;
    void (WatchedApp::*watch)() = &WatchedApp::awaitPicture;
    double sampleStart = 0;
    std::optional<double> cpuAtStart;
};

} // namespace

void measureStartUp(double launchedAt, bool alsoAtRest) {
    // Declared before the app, which keeps a reference to its system, and so destroyed after it.
    desktop::Desktop desktop;
    WatchedApp app{desktop.device(), launchedAt, alsoAtRest};
    desktop.run(app);
}

} // namespace bench
