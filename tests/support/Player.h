#pragma once

#include "game/Zentavio.h"
#include "game/miniGames/MiniGameBase.h"
#include "support/Sight.h"
#include "support/TestDevice.h"

namespace support {

using namespace zentavio;

/// All screens but the game host.
inline constexpr std::array MENU_SCREENS{"title",      "main",          "freeCoins", "fieldSelect",
                                         "gameSelect", "boosterScreen", "testMain",  "testInstruction",
                                         "testResult"};

/// A well-off player who has taken a brain test and owns every game.
UserData veteran();

/// Runs the real app on the test device and touches it through the real hit test. Whatever cannot be done,
/// and any warning of the app's, is thrown as a `std::runtime_error`.
class Player {
public:
    struct NotStarted {};

    /// Starts the app with this save; the first games need not be in it.
    explicit Player(const UserData& save = {.language = "en"}, const DeviceSetup& setup = {});
    /// With an empty store, for a test that prepares the device before `startApp`.
    explicit Player(NotStarted, const DeviceSetup& setup = {}) : device(setup) {}

    /// Up to the first screen.
    Player& startApp();
    /// Quits, if it is running, and starts again on the same store.
    Player& restartApp() { return quitApp().startApp(); }
    Player& quitApp();

    // Time
    Player& step(int frames = 1);
    Player& wait(Seconds time) { return step(toSteps(time)); }
    Player& waitUntil(const std::function<bool()>& condition, Seconds limit = 200s);
    /// Sends the app to the background, and brings it back. Meanwhile the calendar clock may be set forward
    /// or back by `clockSet`.
    Player& leaveFor(std::chrono::milliseconds absence, std::chrono::milliseconds clockSet = {});

    // Touches, at points of the stage. Each takes one frame.
    Player& press(Point point) { return touch(platform::PointerEvent::Phase::Down, point); }
    Player& moveTo(Point point) { return touch(platform::PointerEvent::Phase::Move, point); }
    Player& release() { return touch(platform::PointerEvent::Phase::Up, finger); }
    Player& tap(Point point) { return press(point).release(); }
    Player& tap(const Node& node) { return tap(centerOf(node)); }
    /// See `findLabelled`.
    Player& tap(const std::string& label);
    Player& swipe(const Node& node, Point offset);
    Player& pressBack();
    static Point centerOf(const Node& node) { return node.stageBounds().center(); }

    // What there is to see
    bool sees(const std::string& label) const { return findLabelled(label) != nullptr; }
    std::string screenId() const;
    /// What the store holds, not the live record.
    UserData saved();
    bool hasQuit() const { return device.system.exitCode.has_value(); }

    // Short cuts past the menus
    Player& goTo(const std::string& screen);
    /// Unlocks a game and chooses it, as the game list would.
    Player& selectGame(const std::string& id);
    /// Opens it at its countdown.
    Player& openGame(const std::string& id, const std::string& mode = Zentavio::TRAINING_MODE);
    /// Opens it, and waits for play to begin.
    Player& startGame(const std::string& id, const std::string& mode = Zentavio::TRAINING_MODE);
    Player& waitForPlay();
    MiniGameBase& game() const;

    TestDevice device;
    std::optional<Zentavio> app;
    bool expectsWarnings = false;
    int drawEvery = 20; // frames; drawing finds missing characters, but takes most of a test's time
    /// Runs after each frame.
    std::function<void()> onFrame;

private:
    Player& touch(platform::PointerEvent::Phase phase, Point point);

    Point finger;
};

} // namespace support
