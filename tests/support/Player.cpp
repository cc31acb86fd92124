/*
 * Drives the app frame by frame on the test device. Nearly everything goes through step, which
 * advances the clock, runs the app and checks for warnings, so touches, waits and screen changes
 * all share one order of events. The short cuts write the app's global state directly and then
 * show the screen, in that order.
 */
#include "support/Player.h"

#include "engine/Runtime.h"
#include "engine/ui/ScreenNavigator.h"
#include "game/Config.h"
#include "game/gameDatas/UserDataJson.h"
#include "game/miniGames/GameRegistry.h"

#include <stdexcept>

namespace support {
namespace {

// Turns a missing thing into an exception that names it, so a test stops there and not at a null
// pointer.
template <class T>
T& required(T* found, const std::string& what) {
    if (!found)
        throw std::runtime_error{"there is no " + what};
    return *found;
}

} // namespace

UserData veteran() {
    UserData save{
        .level = 12, .coins = 4000, .testRunCnt = 1, .lastTestDate = 1'749'000'000'000, .boosterTime = 1};
    for (const GameEntry& game : gameRegistry()) {
        save.gamesOf(game.field).push_back({false, game.id, "", 21'000, 1});
        // Games of the same field write the same result again, which leaves one result for each
        // field.
        save.testResultOf(game.field) = UnitTestVO{game.field, 30'000, 20, 2};
    }
    return save;
}

Player::Player(const UserData& save, const DeviceSetup& setup) : device(setup) {
    // Has to be stored before the app is built, so that it is there from the first read.
    device.store.documents[{SharedObject::NAME, platform::Store::Copy::Current}] = toJson(save);
    startApp();
}

Player& Player::startApp() {
    app.emplace(device.services);
    // Quitting ends the wait too, so a test can start an app that closes itself.
    return waitUntil([this] { return hasQuit() || find<ScreenNavigator>(); }, 1s);
}

Player& Player::quitApp() {
    // Waiting results may refer to the app, so they go before it does. The exit code is cleared as
    // well, or startApp would take the new app for one that has quit. The store is left alone.
    device.system.pending.clear();
    app.reset();
    device.dialogs.clear();
    device.system.exitCode.reset();
    return *this;
}

Player& Player::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Results due in this frame are delivered before the app steps, and onFrame comes last,
        // when it can see the finished frame. Without a running app, value() throws.
        device.system.tick();
        app.value().step();
        if (device.system.frames % drawEvery == 0)
            app.value().draw();
        // Warnings are not cleared here, so once there is one, further steps throw as well until a
        // test empties the list or expects them.
        if (!expectsWarnings && !device.system.warnings.empty())
            throw std::runtime_error{"the app warns: " + device.system.warnings.front()};
        if (onFrame)
            onFrame();
    }
    return *this;
}

Player& Player::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first step and once more after the last one allowed, so
    // something already true costs no frame.
    for (int left = toSteps(limit); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error{"waited in vain on the screen \"" + screenId() + "\""};
        step();
    }
    return *this;
}

Player& Player::leaveFor(std::chrono::milliseconds absence, std::chrono::milliseconds clockSet) {
    app.value().onDeactivate();
    // The absence moves uptime and calendar, clockSet only the calendar: a minute away with the
    // clock set back an hour adds 60 s of uptime and puts the date 59 minutes earlier.
    device.system.skippedMilliseconds += absence.count();
    device.system.startDate += clockSet.count();
    app.value().step();
    app.value().onActivate();
    return step();
}

Player& Player::touch(platform::PointerEvent::Phase phase, Point point) {
    const Rect& view = runtime().viewport();
    // Remembered so that release lifts the finger where it last was.
    finger = point;
    // From stage to window: with the view at x 100 and half as wide as the stage, x 200 becomes
    // 100 + 200 / 2 = 200.
    app.value().onPointer({phase, 0, view.x + point.x * view.width / Config::appWidth,
                           view.y + point.y * view.height / Config::appHeight});
    return step();
}

Player& Player::tap(const std::string& label) {
    return tap(required(findLabelled(label), "\"" + label + "\" to tap"));
}

Player& Player::swipe(const Node& node, Point offset) {
    const Point start = centerOf(node);
    // Goes by way of the midpoint, so the app sees two moves; the whole swipe takes four frames.
    return press(start).moveTo(start + offset * 0.5F).moveTo(start + offset).release();
}

Player& Player::pressBack() {
    app.value().onBackButton();
    return step();
}

std::string Player::screenId() const {
    const auto* navigator = find<ScreenNavigator>();
    return navigator ? navigator->activeScreenId() : "";
}

UserData Player::saved() {
    return userDataFromJson(device.store.read(SharedObject::NAME, platform::Store::Copy::Current).text)
        .value();
}

Player& Player::goTo(const std::string& screen) {
    required(find<ScreenNavigator>(), "navigator").showScreen(screen);
    return step();
}

Player& Player::selectGame(const std::string& id) {
    const auto entry = std::ranges::find(gameRegistry(), id, &GameEntry::id);
    const std::string& field =
        required(entry == gameRegistry().end() ? nullptr : &*entry, "game " + id).field;
    // The record must exist before it is dereferenced below; one that is already there keeps its
    // results.
    if (!Zentavio::userData.recordOf(field, id))
        Zentavio::userData.gamesOf(field).push_back({.isLocked = false, .id = id});
    Config::sltField = field;
    Config::sltGame = id;
    Config::sltMiniGameVO = *Zentavio::userData.recordOf(field, id);
    const Catalogue::Field& listed = Config::instructionXML.field(Zentavio::userData.language, field);
    Config::sltGameSelectVO.emplace(*listed.game(id), Config::sltMiniGameVO);
    return *this;
}

Player& Player::openGame(const std::string& id, const std::string& mode) {
    Zentavio::gameMode = mode;
    return selectGame(id).goTo("miniGame").step(2);
}

Player& Player::startGame(const std::string& id, const std::string& mode) {
    return openGame(id, mode).waitForPlay();
}

Player& Player::waitForPlay() {
    // Both are looked for among visible nodes, so a hidden countdown counts as over.
    return waitUntil([] { return find<MiniGameBase>() && !find<ReadyGo>(); }, 6s);
}

MiniGameBase& Player::game() const {
    return required(find<MiniGameBase>(), "game on the screen");
}

} // namespace support
