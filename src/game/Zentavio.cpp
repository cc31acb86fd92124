/*
 * Starts the app, passes platform events on to the engine, and keeps the shared state in step with
 * both. Start-up is a chain in which later steps read what earlier ones stored: the system name,
 * then the catalogue, the player's record, the font and viewport, and last the stage's content.
 * Leaving stops the engine at once, while coming back restarts it at once but announces it only at
 * the next step. The statics outlive an instance, so the destructor clears what the next one must
 * not inherit.
 */
#include "game/Zentavio.h"

#include "engine/Runtime.h"
#include "engine/core/Clocks.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/SplashScreen.h"
#include "game/gameDatas/UserDataParser.h"
#include "game/utils/ViewPortUtil.h"

#include <cstdlib>
#include <utility>

namespace zentavio {
namespace {

constexpr auto CATALOGUE_PATH = "/assets/instruction.xml";
constexpr int BACKGROUND_FRAME_RATE = 2;
constexpr int LONGEST_ABSENCE = 10; // whole minutes

// Only the first letter decides, in either case: a name starting with "L" gives Android, one with
// "I" gives iOS, and anything else, even an empty name, gives PC.
const char* osNameOf(std::string_view system) {
    if (system.starts_with('L') || system.starts_with('l'))
        return Config::OS_ANDROID;
    return system.starts_with('I') || system.starts_with('i') ? Config::OS_IOS : Config::OS_PC;
}

// Reads `Config::osName` to choose the store link, so that must be set first.
void setUpRating(platform::Rating& rating) {
    rating.create(
        {.storeNumber = Config::STORE_NUMBER,
         .storeLink = Config::osName == Config::OS_IOS ? Config::STORE_IOS_URL : Config::STORE_GOOGLE_URL,
         .texts = {"Zentavio", "Rate Appp", "Rate now", "Not now", "Don't ask again"},
         .launchesUntilPrompt = 3});
    rating.noteLaunch();
}

void forwardResult(platform::GamesService::Result result) {
    using enum platform::GamesService::Result;
    switch (result) {
    case SignInSucceeded:
        return Zentavio::globalSignal.send(GameEvent::SIGN_IN_SUCCEEDED);
    case SignInFailed:
        return Zentavio::globalSignal.send(GameEvent::SIGN_IN_FAILED);
    case SignedOut:
        return Zentavio::globalSignal.send(GameEvent::SIGNED_OUT);
    case ScoresLoaded:
        return Zentavio::globalSignal.send(GameEvent::LOAD_SCORES_SUCCEEDED);
    // A failed score load is only logged: no event goes out, so listeners cannot wait for one.
    case ScoresFailed:
        return warn("the scores could not be loaded");
    }
}

// Returns nothing when the catalogue cannot be used. `xml` is kept apart from the parsed result so
// that the warning can tell an unreadable file from a malformed one.
std::optional<Catalogue> loadCatalogue() {
    const std::optional<std::string> xml = device().files.read(CATALOGUE_PATH);
    std::string fault;
    std::optional<Catalogue> catalogue = Catalogue::parse(xml.value_or(""), fault);
    if (!catalogue)
        warn(std::string{CATALOGUE_PATH} + (xml ? " is malformed (" + fault + ")" : " cannot be read") +
             ": build or install the game again");
    return catalogue;
}

// Fills the shared record from the save, or starts a new one in the device's language, which is
// Korean for a "ko" locale and English for the rest. The catalogue must be in `Config` already,
// because both the repair and the first-time set-up read it.
void loadUserData() {
    const std::string deviceLanguage = device().system.locale().starts_with("ko") ? "ko" : "en";
    UserData& record = Zentavio::userData;
    SharedObject& save = Config::so.emplace(device().store, record);
    const SharedObject::Loaded loaded = save.load();
    record = loaded.record.value_or(UserData{.language = deviceLanguage});
    if (loaded.record)
        UserDataParser::repair(Config::instructionXML, record, deviceLanguage);
    showLossMessage(loaded); // in the player's language, and before a failed save is told of
    // `loaded.record` still holds what was read, so comparing it with `record` shows whether the
    // repair changed anything. An intact current save is not written again.
    if (!loaded.record)
        UserDataParser::setFistTimeGameData(Config::instructionXML, record, deviceLanguage);
    else if (loaded.isPreviousCopy || record != loaded.record)
        save.flush(); // or the next start would have to put it right again
}

void loadFonts(FontLibrary& fonts) {
    fonts.addOutlineFont("Basic", "/assets/fonts/Basic.ttf");
    fonts.addOutlineFont("Doris", "/assets/fonts/Doris.ttf");
    fonts.addDeviceFont("Arial");
    fonts.addDeviceFont("Verdana");
}

} // namespace

bool Zentavio::checkSignedIn() {
    return device().games && device().games->isSignedIn();
}

void Zentavio::showExitMessage() {
    const auto onAnswer = [](int button) {
        // Button 0 is the first label, the one that quits. Other answers do nothing.
        if (button == 0)
            Main::quitApp();
    };
    device().dialogs.push_back({"앱종료", "앱을 종료하시겠습니까?", {"종료하기", "취소"}, onAnswer});
}

Zentavio::Zentavio(platform::Device& device) : engine(std::make_unique<Runtime>(device, Config::STAGE)) {
    Config::osName = osNameOf(device.system.osName());
    if (device.rating)
        setUpRating(*device.rating);
    if (device.games)
        device.games->setListener(forwardResult);

    std::optional<Catalogue> catalogue = loadCatalogue();
    if (!catalogue) {
        // The object stays without a catalogue, a record or a root. Returning here keeps the steps
        // below from using them.
        device.system.quit(EXIT_FAILURE);
        return;
    }
    Config::instructionXML = std::move(*catalogue);
    loadUserData();
    Config::changeDefaultFontFamily(userData.language);
    loadFonts(engine->fonts);
    // The qualified name calls this class's own version, as virtual dispatch in a constructor
    // would. It needs the loaded record for the screen type, and it comes before anything is put
    // on the stage.
    Zentavio::onResize();
    showRoot();
}

Zentavio::~Zentavio() {
    // `so` is empty when start-up ended before the record was loaded. The retry comes first
    // because `Config::reset` below ends the state it works on.
    if (Config::so)
        Config::so->retryFailedFlush();
    // The engine goes before the shared state, so that what is on the stage is destroyed while
    // `Main` and `Config` are still set up.
    engine.reset();
    Main::reset();
    Config::reset();
    gameMode.clear();
    crtBGM.clear();
}

// The picture's file name without its ending must match the texture name that the splash screen
// asks for, "splash_" and the language. Both listeners are in place before `Main` is made, so
// nothing it sends while starting can be missed.
void Zentavio::showRoot() {
    auto& splash = engine->stage.add<SplashScreen>("/assets/splash_" + userData.language + ".png");
    globalSignal.on(GameEvent::LOAD_COMPLETE, splash, [&splash](auto&) { splash.removeSplashScreen(); });
    globalSignal.on(GameEvent::CHANGE_SCREEN_MODE, *this,
                    [this](const MessageData& type) { applyScreenMode(std::get<std::string>(type)); });
    engine->root.add<Main>();
}

void Zentavio::applyScreenMode(std::string_view screenType) {
    const auto [width, height] = device().screen.size();
    engine->setViewport(
        ViewPortUtil::getViewPort(screenType, static_cast<float>(width), static_cast<float>(height)));
}

void Zentavio::onResize() {
    const auto [width, height] = device().screen.size();
    // `double{}` keeps the division from dropping its fraction. The ratio is then rounded to three
    // decimals: 1.23456 becomes 1.235.
    Config::scaleRatioX = roundTo(width / double{Config::appWidth}, 0.001);
    Config::scaleRatioY = roundTo(height / double{Config::appHeight}, 0.001);
    applyScreenMode(userData.screenType);
}

void Zentavio::onDeactivate() {
    // A repeated call must not move `leftAt` forward, or the absence would be measured too short.
    if (!engine->isRunning())
        return;
    leftAt = uptime();
    // Leaving again before the next step cancels an announcement still due, so listeners do not
    // hear "activate" after this "deactivate".
    isActivationDue = false;
    globalSignal.send(GameEvent::DEACTIVATE);
    engine->setRunning(false);
}

void Zentavio::onActivate() {
    if (engine->isRunning())
        return;
    // Whole minutes are compared, so 10 minutes 59 seconds still resumes and 11 minutes quits. The
    // engine then stays stopped.
    if (elapsed<std::chrono::minutes>(leftAt, uptime()) > LONGEST_ABSENCE)
        return Main::quitApp();
    engine->setRunning(true);
    // A click that brings the window back comes right after this. It belongs to what the player saw, so it
    // must reach that before "activate" opens anything, such as a game's pause panel, which then ends it.
    isActivationDue = true;
}

void Zentavio::announceActivation() {
    try {
        globalSignal.send(GameEvent::ACTIVATE);
    } catch (const std::exception& error) { // the app must come back whatever a listener does
        warn(error.what());
    }
}

void Zentavio::onPointer(const platform::PointerEvent& event) {
    engine->onPointer(event);
}

void Zentavio::onBackButton() {
    engine->onBackButton();
}

void Zentavio::onExpose() {
    engine->invalidate();
}

// The rate drops to two frames a second while the engine is stopped.
int Zentavio::frameRate() const {
    return engine->isRunning() ? STEPS_PER_SECOND : BACKGROUND_FRAME_RATE;
}

void Zentavio::step() {
    // The flag is cleared before the listeners run, so one return is announced once even if a
    // listener fails.
    if (std::exchange(isActivationDue, false))
        announceActivation();
    engine->step();
}

void Zentavio::draw() {
    engine->draw();
}

} // namespace zentavio
