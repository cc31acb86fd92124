/*
 * Turns the current selection into a running game through a chain of callbacks. setUp looks the
 * game up and picks a loading path: a game without a picture takes the atlas alone, one with a
 * picture and a picture list takes just those two, and one with a picture but no list takes the
 * picture and then the atlas. Each path goes through load, which ends in showGame or in the
 * failure panel. A restart runs the chain again from setUp.
 */
#include "game/screens/MiniGameScreen.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/miniGames/GameRegistry.h"

namespace zentavio {

void MiniGameScreen::reset() {
    MiniGameBase::reset();
    assetManager.reset();
}

void MiniGameScreen::onAddedToStage() {
    Zentavio::globalSignal.on(GameEvent::ACTIVATE, *this, [this](auto&) { onActivate(); });
    setUp();
}

void MiniGameScreen::onActivate() {
    // pauseGame may leave the game unpaused, so the state is asked again below instead of being
    // assumed.
    if (game)
        game->pauseGame();
    if (!game || !game->isPaused()) // no pause panel will do it
        Main::restoreMutes();
}

void MiniGameScreen::setUp() {
    removeChildren();
    add<Backdrop>();
    if (!device().system.isNetworkConnected())
        return Main::showOfflineMessage();

    // The check for sltMiniGameVO also guards the dereference below. In a test the id comes from
    // sltGame, which TestInstructionScreen has drawn.
    const bool isTraining = Zentavio::gameMode == Zentavio::TRAINING_MODE && Config::sltMiniGameVO;
    const GameEntry* entry =
        findGame(Config::sltField, isTraining ? Config::sltMiniGameVO->id : Config::sltGame);
    if (!entry)
        showLoadFailure();
    else if (entry->picture.empty())
        loadAtlas(*entry);
    else
        loadPicture(*entry);
}

void MiniGameScreen::loadPicture(const GameEntry& entry) {
    AssetStore& store = pictureStore.emplace();
    store.enqueueBitmap("/assets/" + entry.picture);
    if (!entry.pictureList.empty())
        store.enqueue("/assets/" + entry.pictureList);
    // The callback holds entry by reference, so the entry must outlive the loading.
    load(store, [this, &entry] { entry.pictureList.empty() ? loadAtlas(entry) : showGame(entry); });
}

void MiniGameScreen::loadAtlas(const GameEntry& entry) {
    AssetStore& store = assetManager.emplace();
    store.enqueue("/assets/" + entry.id + "Atlas.xml");
    store.enqueue("/assets/" + entry.id + ".png");
    for (const std::string& sound : entry.extraSounds)
        store.enqueue("assets/extSounds/" + sound + ".mp3");
    load(store, [this, &entry] { showGame(entry); });
}

void MiniGameScreen::load(AssetStore& store, std::function<void()> then) {
    store.loadQueue(*this, [this, &store, then = std::move(then)](double progress) {
        // Failure is looked at once, when progress reaches 1; earlier reports are ignored.
        if (progress == 1)
            store.hasFailed() ? showLoadFailure() : then();
    });
}

void MiniGameScreen::showGame(const GameEntry& entry) {
    std::unique_ptr<MiniGameBase> made = entry.make();
    // Cuts the last extension, so "cat.png" gives "cat"; a name without a dot stays whole.
    const auto nameOf = [](const std::string& file) { return file.substr(0, file.rfind('.')); };
    if (pictureStore)
        made->dynamicBMD = pictureStore->getBitmap(nameOf(entry.picture));
    if (pictureStore && !entry.pictureList.empty())
        made->dynamicText = pictureStore->getText(nameOf(entry.pictureList));
    made->restartRequested.connect(*this, [this] { setUp(); });
    removeChildren(); // the game brings its own ground
    game = adopt(std::move(made));
}

void MiniGameScreen::showLoadFailure() {
    const std::string message = localized("게임을 불러올 수 없습니다.", "The game could not be loaded.");
    // However the panel is closed, the way leads home.
    Main::showModal<MessagePanel>(message, localized("확인", "OK")).popupClosed.connect(*this, [this](auto) {
        dispatchEvent(GameEvent::GO_HOME);
    });
}

} // namespace zentavio
