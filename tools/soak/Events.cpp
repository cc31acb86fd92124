/*
 * Plays the app at random for a given number of events and stops at the first broken rule. Each
 * event is a weighted draw of a touch, a wait, a trip out of the app or a change in the device,
 * followed by a check of the state. At fixed intervals the monkey must find its way to the main
 * menu by touch, and at longer ones it goes on with another save. The screens and games met on the
 * way are collected, and a long run has to have met them all. The seed feeds the random choices,
 * so it belongs with the event number in any report.
 */
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "game/Config.h"
#include "game/comps/common/PausePanel.h"
#include "game/miniGames/GameRegistry.h"
#include "soak/Referee.h"
#include "soak/Soak.h"

#include <cstdio>

namespace support {
namespace {

constexpr std::array SYSTEMS{"Linux", "iPhone OS", "Windows"};
constexpr int EVENTS_BETWEEN_WALKS_HOME = 1500;
constexpr int EVENTS_THAT_MUST_REACH_ALL = 100'000;
// The menu screens and the one on which the games are played.
constexpr std::size_t SCREEN_COUNT = MENU_SCREENS.size() + 1;

/// Does whatever comes to mind, with a liking for buttons so that it gets somewhere.
class Monkey {
public:
    // The seed also chooses the system: seed 4 gives 4 % 3 = 1, which is iPhone OS.
    explicit Monkey(int seed)
        : random(seed),
          player(veteran(),
                 {.os = SYSTEMS[seed % SYSTEMS.size()], .seed = static_cast<std::uint64_t>(seed)}) {}

    void act();
    void check();
    /// The main menu can be reached from anywhere by touches alone.
    void walkHome();
    /// Goes on as a newcomer with some coins, or as one who owns everything.
    void changePlayer();

    std::set<std::string> screens, games;

private:
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };

    Point anywhere() { return {random.real(0, Config::appWidth), random.real(0, Config::appHeight)}; }
    std::vector<Button*> reachableButtons() const;

    /// As a rule on a button, if there is one.
    Point aim();
    void tapButton() { player.tap(aim()); }
    void tap() { player.tap(anywhere()); }
    void doubleTap();
    void longPress() { hold(aim(), random.integer(3, STEPS_PER_SECOND)); }
    void doubleClick();
    void hold(Point place, int frames) { player.press(place).step(frames).release(); }
    void drag();
    void twoFingers();
    void wait() { player.step(random.integer(1, 40)); }
    void back();
    void leave();
    void leaveInMidTouch() { player.press(anywhere()).leaveFor(1s).release(); }
    void changeServices();
    // Moves the clock by up to two days either way, in whole hours counted in milliseconds.
    void setClock() { player.device.system.startDate += random.integer(-48, 48) * Date{3'600'000}; }
    void resize();
    void hurry();
    void pause();
    void restart();

    Random random;
    Player player;
    // Declared after `player`, which it refers to and which must therefore be built first and
    // destroyed last.
    Referee referee{player};
};

// A button counts only if a touch on its centre would land on the button itself. Those covered by
// a pop-up or lying off the stage drop out.
std::vector<Button*> Monkey::reachableButtons() const {
    std::vector<Button*> buttons = findAll<Button>();
    std::erase_if(buttons, [](Button* button) {
        return !button->isEnabled() || runtime().stage.hitTest(Player::centerOf(*button)) != button;
    });
    return buttons;
}

Point Monkey::aim() {
    const std::vector<Button*> buttons = reachableButtons();
    // In a game the pause button is often the only one, and the board deserves more attention than that.
    const bool isPlaying = player.screenId() == "miniGame" && popUps().childList().empty();
    if (buttons.empty() || (isPlaying && random.integer(0, 15) > 0))
        return anywhere();
    return Player::centerOf(*random.pick(buttons));
}

// The place is chosen once, so the second tap falls there even if the first has brought up another
// screen.
void Monkey::doubleTap() {
    const Point place = aim();
    player.tap(place).tap(place);
}

/// At a human pace. The second click may stray to another button.
void Monkey::doubleClick() {
    const Point place = aim();
    hold(place, random.integer(2, 8));
    player.step(random.integer(4, 24));
    hold(random.coinFlip() ? place : aim(), random.integer(2, 12));
}

// One to six strokes in a single touch, each along one axis and at most 130 long, so the path may
// turn corners or double back.
void Monkey::drag() {
    Point place = anywhere();
    player.press(place);
    for (int left = random.integer(1, 6); left > 0; --left) {
        const float distance = random.real(-130, 130);
        place = place + (random.coinFlip() ? Point{distance, 0} : Point{0, distance});
        player.moveTo(place);
    }
    player.release();
}

// The player handles one finger, so the second goes straight to the app under the pointer id 1. It
// is lifted after the first and where it came down.
void Monkey::twoFingers() {
    using enum platform::PointerEvent::Phase;
    const Point second = anywhere();
    player.press(anywhere());
    player.app.value().onPointer({Down, 1, second.x, second.y});
    player.moveTo(anywhere()).release();
    player.app.value().onPointer({Up, 1, second.x, second.y});
}

// The referee is excused before the step, here as in leave() and changeServices(), so that it
// knows of the interruption when the step is played.
void Monkey::back() {
    referee.excuse();
    player.pressBack();
}

void Monkey::leave() {
    referee.excuse();
    // About one time in 61 the absence lasts eleven minutes, otherwise up to 40 seconds, and it
    // may be no time at all.
    player.leaveFor(random.integer(0, 60) == 0 ? 11min : 1s * random.integer(0, 40));
}

void Monkey::changeServices() {
    referee.excuse();
    TestDevice& device = player.device;
    device.system.isOnline = random.integer(0, 9) > 0;
    device.store.isReadOnly = random.integer(0, 9) == 0;
    device.games.acceptsSignIn = random.coinFlip();
    device.rating.conditionsAreMet = random.integer(0, 4) == 0;
    device.sharing.failsAtOnce = random.coinFlip();
    // The callback is taken out before it is called, so it runs once, and a new one set during the
    // call is not lost.
    if (device.sharing.failLast)
        std::exchange(device.sharing.failLast, {})();
}

// The new size must be in place before the app is told of it.
void Monkey::resize() {
    player.device.screen.pixels = {random.integer(160, 2000), random.integer(284, 2000)};
    player.app.value().onResize();
}

/// Or few rounds would ever reach their end.
void Monkey::hurry() {
    if (const auto* game = find<MiniGameBase>())
        game->gameTimer->crtTime = std::min(game->gameTimer->crtTime, random.integer(1, 12));
}

void Monkey::pause() {
    // Needs a running game with no pop-up over it, since the pauses are piled up from there.
    if (!find<MiniGameBase>() || !popUps().childList().empty())
        return;
    pileUpPauses(player, random);
    // Half the time the pause panel is left standing, for later events to deal with.
    if (find<PausePanel>() && random.coinFlip())
        requireRoundToEnd(player);
}

void Monkey::act() {
    static constexpr std::array ACTIONS{
        Action{250, &Monkey::tapButton},    Action{130, &Monkey::tap},
        Action{30, &Monkey::doubleTap},     Action{40, &Monkey::longPress},
        Action{45, &Monkey::doubleClick},   Action{5, &Monkey::pause},
        Action{200, &Monkey::drag},         Action{30, &Monkey::twoFingers},
        Action{230, &Monkey::wait},         Action{6, &Monkey::back},
        Action{3, &Monkey::leave},          Action{1, &Monkey::leaveInMidTouch},
        Action{6, &Monkey::changeServices}, Action{2, &Monkey::setClock},
        Action{2, &Monkey::resize},         Action{20, &Monkey::hurry}};
    int draw = random.integer(0, 999); // the weights add up to a thousand
    // Takes off the weights in turn until the draw falls below 0. A draw of 400 becomes 150, then
    // 20, then -10, and so performs doubleTap(). If the weights added up to less than a thousand,
    // some draws would do nothing.
    for (const Action& action : ACTIONS) {
        draw -= action.weight;
        if (draw < 0)
            return (this->*action.perform)();
    }
}

// The warning about unsaved progress is struck out only while the store is read-only. With a
// writable store it stays in the list.
void Monkey::restart() {
    player.quitApp();
    if (player.device.store.isReadOnly) // then it is right to say so
        std::erase(player.device.system.warnings, "the latest progress could not be saved");
    player.startApp();
}

// Runs after each event and after each step of the walk home. An app that has quit is started
// again first, because the checks below need a running one.
void Monkey::check() {
    if (player.hasQuit()) {
        // Put back online first, so that the new start does not meet the missing connection that
        // changeServices() may have left.
        player.device.system.isOnline = true;
        restart();
    }
    const UserData& data = Zentavio::userData;
    require(std::min({data.coins, data.boosterTime, data.boosterCombo, data.boosterScore}) >= 0,
            "a count is negative");
    screens.insert(player.screenId());
    if (const auto* game = find<MiniGameBase>()) {
        // Entered under the game's selected id, and compared by number with the registry at the
        // end of a long run.
        games.insert(Config::sltGame);
        require(game->gameTimer->crtTime >= 0, "the clock is below 0");
    }
}

// Gives up after 300 touches, which is taken as proof of a dead end. A button that leads home,
// back or to the pause panel is preferred, then any reachable one, and with none at all a random
// place is touched.
void Monkey::walkHome() {
    player.device.system.isOnline = true;
    for (int tries = 0; player.screenId() != "main"; ++tries) {
        require(tries < 300,
                "there is no way home from \"" + player.screenId() + "\", with the game " + Config::sltGame);
        std::vector<Button*> buttons = reachableButtons();
        const auto way = std::ranges::find_if(buttons, [](Button* button) {
            return findLabelled(GameEvent::GO_HOME, button) || findLabelled("btnBack", button) ||
                   findLabelled("pause", button);
        });
        if (buttons.empty())
            tap();
        else
            player.tap(way == buttons.end() ? *random.pick(buttons) : **way);
        // Gives the touch time to take effect before the screen is looked at again.
        player.wait(0.8s);
        check();
    }
}

// Three times out of four the next player is the veteran. The save is replaced and flushed while
// the app still runs, and only then is the app restarted.
void Monkey::changePlayer() {
    Zentavio::userData =
        random.integer(0, 3) > 0 ? veteran() : UserData{.coins = random.integer(0, 3000), .language = "en"};
    Config::so->flush();
    restart();
}

} // namespace

void soakEvents(int seed, int count) {
    Monkey monkey{seed};
    // Counted from 1, so the first walk home comes at event 1500, not at the start. The player is
    // changed at 6000, just after the walk home of the same event.
    for (int event = 1; event <= count; ++event) {
        try {
            monkey.act();
            monkey.check();
            if (event % EVENTS_BETWEEN_WALKS_HOME == 0)
                monkey.walkHome();
            if (event % (4 * EVENTS_BETWEEN_WALKS_HOME) == 0)
                monkey.changePlayer();
        } catch (const std::exception& error) {
            // Adds the number of the event, so that the same seed with that count plays up to the
            // failure again.
            throw std::runtime_error{"event " + std::to_string(event) + ": " + error.what()};
        }
    }
    std::printf("%d events as %s reached %zu screens and %zu games\n", count, Config::osName.c_str(),
                monkey.screens.size(), monkey.games.size());
    const std::size_t screens =
        SCREEN_COUNT - (Config::osName == Config::OS_IOS ? 1 : 0); // no free coins there
    // Runs of fewer than 100,000 events are let off, as they may miss a screen by chance. For the
    // others the number of screens must match exactly, so an unexpected extra screen fails as
    // well.
    require(count < EVENTS_THAT_MUST_REACH_ALL ||
                (monkey.screens.size() == screens && monkey.games.size() == gameRegistry().size()),
            "a screen or a game was never reached");
}

} // namespace support
