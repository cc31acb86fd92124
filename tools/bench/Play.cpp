/*
 * Lets a bot play the real games on the real screen, and reports frame times, draw calls, set-up
 * times and memory. TimedScreen stands between the player and the screen and adds up the time
 * spent in present, which measureFrames takes off each whole frame to find the program's own work.
 * All the measurements share one Player, so measureFrames puts its frame settings back before it
 * returns.
 */
#include "Measures.h"
#include "desktop/Desktop.h"
#include "game/miniGames/GameRegistry.h"
#include "support/Bot.h"

namespace bench {
namespace {

using namespace support;

constexpr int FRAMES_A_PLACE = 600;

/// Passes frames on to the real screen, and notes what that took.
struct TimedScreen : platform::Screen {
    explicit TimedScreen(platform::Screen& real) : real(real) {}

    platform::PixelSize size() const override { return real.size(); }
    std::shared_ptr<platform::Surface> createSurface(const platform::Bitmap& bitmap) override {
        return real.createSurface(bitmap);
    }
    void present(const std::vector<platform::Batch>& batches) override {
        const double start = milliseconds();
        real.present(batches);
        spent += milliseconds() - start;
        mostCalls = std::max(mostCalls, batches.size());
    }

    platform::Screen& real;
    double spent = 0;
    std::size_t mostCalls = 0;
};

class PlayBench {
public:
    void measureScreens();
    void measureGame(const std::string& id);
    void measureGrowth();

private:
    /// Times every frame while `play` is called again and again.
    void measureFrames(const std::string& place, const std::function<void()>& play);

    // Opens the window in its constructor. Members are built in the order of their declaration, so
    // the window is there before `screen` and `player` take hold of the device.
    struct OpenDesktop : desktop::Desktop {
        OpenDesktop() { openWindow(); }
    } desktop;
    TimedScreen screen{desktop.device().screen};
    Player player{veteran(),
                  {.screen = &screen, .audio = &desktop.device().audio, .files = &desktop.device().files}};
};

// A reading runs from the callback given to nextFrame, which sets `start`, to onFrame, which
// closes the reading and asks for the next callback. One call of `play` may pass many frames, so a
// place can end up with more readings than FRAMES_A_PLACE.
void PlayBench::measureFrames(const std::string& place, const std::function<void()>& play) {
    std::vector<double> whole, own;
    double start = 0;
    const auto startAtNextFrame = [&] {
        player.device.system.nextFrame([&start] { start = milliseconds(); });
    };
    player.onFrame = [&] {
        whole.push_back(milliseconds() - start);
        // Taking the time in present also resets it for the next frame: a whole frame of 12 ms
        // with 9 ms in present leaves 3 ms of own work.
        own.push_back(whole.back() - std::exchange(screen.spent, 0));
        startAtNextFrame();
    };
    startAtNextFrame();
    // Clears what earlier drawing left behind, such as the draw in measureGame, so that only this
    // place counts.
    screen.spent = 0;
    screen.mostCalls = 0;
    const int usually = std::exchange(player.drawEvery, 1);
    while (whole.size() < FRAMES_A_PLACE)
        play();
    player.drawEvery = usually;
    // Both the hook and the last callback refer to locals of this function. The hook is removed,
    // and one more step lets the callback run while `start` still exists.
    player.onFrame = {};
    player.step();

    report("frame", percentile(whole, 0.99), place);
    report("ownWork", percentile(own, 0.99), place);
    report("drawCalls", static_cast<double>(screen.mostCalls), place);
}

void PlayBench::measureScreens() {
    player.selectGame("speedCalculation");
    for (const char* id : MENU_SCREENS) {
        player.goTo(id);
        measureFrames(id, [this] { player.step(); });
    }
}

void PlayBench::measureGame(const std::string& id) {
    // The set-up time includes the first draw, not just the making of the game.
    const double start = milliseconds();
    player.openGame(id).app.value().draw();
    report("setUp", milliseconds() - start, id);

    const auto bot = Bot::forCurrentGame(player.waitForPlay());
    bot->thinkingTime = 0.2s;
    while (!MiniGameBase::isFeverMode && !bot->isRoundOver())
        bot->answerRight();
    measureFrames(id, [&] {
        // The time is set anew before each answer, so that it does not run out while the frames
        // are being gathered.
        player.game().gameTimer->crtTime = 45;
        bot->answerRight();
    });
}

void PlayBench::measureGrowth() {
    player.drawEvery = 100;
    double atThirty = 0;
    for (std::size_t round = 1; round <= 200; ++round) {
        // The two readings are taken in the same game, since the games' pictures differ in size.
        const std::size_t game = round == 200 ? 0 : round % gameRegistry().size();
        player.startGame(gameRegistry()[game].id).game().gameTimer->crtTime = 8;
        player.game().timeBonusUnit = 1000;
        Bot::forCurrentGame(player)->playRound();
        player.device.store.written.clear(); // the stand-in keeps every save
        if (round == 30)
            atThirty = memory("VmRSS");
    }
    report("growth", memory("VmRSS") - atThirty);
}

} // namespace

void measurePlay() {
    PlayBench bench;
    bench.measureScreens();
    for (const GameEntry& game : gameRegistry())
        bench.measureGame(game.id);
    // VmHWM is a peak that never falls, so it is read before measureGrowth can raise it with its
    // 200 rounds.
    report("memory", memory("VmHWM"));
    bench.measureGrowth();
}

} // namespace bench
