/*
 * Starts the game and owns its shared sounds and assets. The constructor queues the folders; when
 * loading reaches 1, the sounds are registered, the mutes applied and the navigator shown. From
 * then on the mute state has three sources: the player's settings, a pop-up that rests the music,
 * and the app going to the background. `restoreMutes` works it out afresh from the first two.
 */
#include "game/Main.h"

#include "engine/Services.h"
#include "engine/display/Shapes.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/comps/common/MessagePanel.h"
#include "game/screens/ScreenMap.h"

#include <cstdlib>

namespace zentavio {
namespace {

constexpr std::array MUSIC{Zentavio::MAIN_BGM, Zentavio::GAME_BGM};
constexpr std::array EFFECTS{"correct", "correct2",      "wrong",         "clockTic",   "gameOver",
                             "plop",    "scoring",       "cash",          "countDown",  "cowbell",
                             "match1",  "match2",        "match3",        "match4",     "match5",
                             "match6",  "impact",        "string",        "gameResult", "starImpact",
                             "typing",  "fortuneWheel1", "fortuneWheel2", "levelUp"};
constexpr std::array NARRATION{"ready", "go",  "fever", "timeBonus", "gameOverNar", "yeha",
                               "yaho",  "wow", "nice",  "awsome",    "amazing",     "hurryUp"};

// The names serve both as keys in the asset store and as names in the manager, so the store must
// be loaded first.
void registerSounds(SoundManager& manager, const auto& names) {
    for (const char* name : names)
        manager.addSound(name, Main::assetManager->getSound(name));
}

} // namespace

std::unique_ptr<Node> Main::popupOverlayFacotry() {
    return std::make_unique<Quad>(Config::STAGE, BLACK, 0.7F);
}

void Main::showOfflineMessage() {
    const std::string message =
        localized("인터넷이 연결되지 않았습니다.\n네트워크 상태 확인 후 재시도 해 주세요.",
                  "Network connection is offline.\nPlease retry after checking the network status.");
    // The message has no way back into the game: closing it quits.
    auto& panel = showModal<MessagePanel>(message, "OK");
    panel.popupClosed.connect(panel, [](auto) { quitApp(); });
}

void Main::quitApp() {
    if (Zentavio::checkSignedIn())
        device().games->signOut();
    device().system.quit(EXIT_SUCCESS);
}

void Main::restoreMutes() {
    // `musicRest` is the life of the listener set in `muteMusicUnder`. While it lasts, the music
    // stays muted even if the player's setting allows it.
    bgmManager.muteAll(Zentavio::userData.isBGMMuted || musicRest.isAlive());
    sfxManager.muteAll(Zentavio::userData.isSFXMuted);
    // Narration has no setting of its own and follows that of the effects.
    narrationManager.muteAll(Zentavio::userData.isSFXMuted);
}

void Main::muteMusicUnder(Node& popUp) {
    bgmManager.muteAll();
    // A listener for once is over by the time it runs, so this one finds the rest ended.
    musicRest = popUp.removedFromStage.connectOnce(popUp, restoreMutes);
}

// The screens go first and the store last, after the sounds taken from it have been stopped. Fresh
// managers also forget their registered names, which the next `Main` registers again.
void Main::reset() {
    resetScreens();
    for (SoundManager* manager : {&bgmManager, &sfxManager, &narrationManager}) {
        manager->stopAllSounds();
        *manager = {};
    }
    assetManager.reset();
}

Main::Main() {
    AssetStore& assets = assetManager.emplace();
    for (const char* folder : {"assets/sounds", "assets/common", "assets/bitmapFonts", "assets/particles"})
        assets.enqueueFolder(folder);
    // The callback runs repeatedly. The last call, at 1, still sends `LOADING` before
    // `LOAD_COMPLETE`, so a progress display gets its final value.
    assets.loadQueue(*this, [this](double progress) {
        Zentavio::globalSignal.send(GameEvent::LOADING, progress);
        if (progress < 1)
            return;
        Zentavio::globalSignal.send(GameEvent::LOAD_COMPLETE);
        registerSounds(bgmManager, MUSIC);
        registerSounds(sfxManager, EFFECTS);
        registerSounds(narrationManager, NARRATION);
        restoreMutes();
        showNavigator();
    });
}

void Main::showNavigator() {
    auto& navigator = add<ScreenNavigator>();
    // The navigator is a child of this object, which also owns the connection, so the captured
    // reference relies on the navigator staying in place as long as `Main`.
    Zentavio::globalSignal.connect(*this, [&navigator](std::string_view message, auto&) {
        if (Config::osName == Config::OS_IOS)
            return;
        if (message == GameEvent::DEACTIVATE) {
            bgmManager.muteAll();
            sfxManager.muteAll();
        } else if (message == GameEvent::ACTIVATE && navigator.activeScreenId() != "miniGame") {
            restoreMutes(); // a game stays silent until its pause panel closes
        }
    });
    // The screens must be registered first, since `showScreen` only warns about an id it does not
    // know.
    addScreens(navigator);
    navigator.showScreen("title");
}

} // namespace zentavio
