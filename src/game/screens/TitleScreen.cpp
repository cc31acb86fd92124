/*
 * Draws the title, then finds out whether the player must choose a way in or may simply touch to
 * start. checkUserState leads to showChoices or awaitTouch, and the answers to a sign-in come back
 * as global signals to the two onSignIn handlers. A success ends in COMPLETE, while a failure
 * leads back to the choices. Offline, none of this is set up and a message is shown instead.
 */
#include "game/screens/TitleScreen.h"

#include "engine/Services.h"
#include "engine/tween/Tween.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/controls/MenuButtons.h"
#include "game/gameDatas/UserDataParser.h"
#include "game/screens/MenuScreen.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

constexpr int GRANTED_COINS = 10000;

// Fills the code in once and then leaves it alone. "ko-KR" gives "KR"; a locale without a hyphen
// is kept whole, because find returns npos and adding 1 wraps to 0.
void noteCountry() {
    if (Zentavio::userData.countryCode)
        return;
    const std::string locale = device().system.locale();
    Zentavio::userData.countryCode = locale.substr(locale.find('-') + 1);
    Config::so->flush();
}

void signIn() {
    if (device().games)
        device().games->signIn();
    else
        Zentavio::globalSignal.send(GameEvent::SIGN_IN_FAILED);
}

void uploadBestScores(platform::GamesService& games) {
    games.submitScore(Config::LB_overal, UserDataParser::getOveralScore());
    // Fields without a score above 0 are skipped, while the overall score is submitted in any
    // case.
    for (const std::string_view field : Zentavio::FIELDS_ARR)
        if (const int best = UserDataParser::getBestScoreInField(field); best > 0)
            games.submitScore(Config::leaderboardOf(field), best);
}

// The commas on both sides make sure that only whole ids match. In "12,34", searched as ",12,34,",
// the id "34" is found as ",34,", but "2" is not, since ",2," does not occur.
bool hasCoinGrant(const std::optional<std::string>& playerId) {
    const auto commaed = [](const std::string& text) { return std::string{","}.append(text).append(","); };
    return playerId && !playerId->empty() &&
           commaed(Config::COIN_GRANT_PLAYERS).find(commaed(*playerId)) != std::string::npos;
}

} // namespace

void TitleScreen::onAddedToStage() {
    const std::string narration = "title_" + Zentavio::userData.language;
    // addSoundFor also takes the narration off the manager's list when this screen leaves the
    // stage. It must come before playSound, which only knows registered names.
    Main::narrationManager.addSoundFor(*this, narration, *Main::assetManager);
    if (Config::osName == Config::OS_ANDROID)
        backButtonHandler = Zentavio::showExitMessage;

    background = &add<MovieClip>(sharedFrames("titleBg_"), 3);
    background->setScale(2);
    auto& animals = add<Image>(sharedTexture("animals"));
    animals.y = Config::appHeight - animals.height();
    prompt = &addCentered<Image>({320, 730}, localizedTexture("touch_"));
    // Stays hidden until awaitTouch, so nobody is asked to touch while a choice is still open.
    prompt->visible = false;
    addAt<Image>({0, 100}, localizedTexture("title_"));
    if (isKorean())
        addAt<Image>({16, 16}, sharedTexture("all"));

    if (device().system.isNetworkConnected())
        checkUserState();
    else
        Main::showOfflineMessage();
    noteCountry();
    Main::narrationManager.playSound(narration);
}

void TitleScreen::onRemovedFromStage() {
    if (Zentavio::userData.screenType == Config::SCREEN_FULL)
        Zentavio::globalSignal.send(GameEvent::CHANGE_SCREEN_MODE, Config::SCREEN_FULL);
    // The prompt's pulse repeats without end and has to be stopped here.
    killAllTweens();
}

void TitleScreen::checkUserState() {
    // The handlers are connected before any button or touch can start a sign-in, so its answer
    // finds them ready.
    Zentavio::globalSignal.on(GameEvent::SIGN_IN_SUCCEEDED, *this, [this](auto&) { onSignInSucceeded(); });
    Zentavio::globalSignal.on(GameEvent::SIGN_IN_FAILED, *this, [this](auto&) { onSignInFailed(); });
    const UserData& player = Zentavio::userData;
    // Going on as a guest changes neither of these values, so a guest meets the choices again next
    // time.
    if (player.userName == Config::DEFAULT_USER_NAME || !player.isAuthedForLeaderBoard)
        showChoices();
    else
        awaitTouch();
}

void TitleScreen::showChoices() {
    constexpr float GAP = 14;
    prompt->visible = false;
    auto& buttons = add<Container>();
    auto& login = buttons.addCentered<LoginButton>({320, 690});
    // The guest button's place follows from the login button's height: at a height of 80 it lies
    // at 690 + 80 + 14 = 784.
    auto& guest = buttons.addCentered<GuestButton>({320, login.y + login.height() + GAP});
    login.triggered.connect(*this, signIn);
    guest.triggered.connect(*this, [this] { confirmGuest(); });
    // Remembered so that a failed sign-in does not add a second set of buttons.
    choices = buttons;
}

void TitleScreen::confirmGuest() {
    const std::string message = localized(
        "게스트 모드에서는 친구들과 순위를\n비교할 수 없습니다.\n\n게스트 모드로 게임을 하시겠습니까?",
        "In guest mode you can't see your ranking on leaderboard.\nWould you like to play in guest mode?");
    auto& panel = Main::showModal<MessagePanel>(message, localized("예", "OK"), localized("아니오", "NO"));
    panel.popupClosed.connect(*this, [this](std::string_view answer) {
        // Any other answer just closes the panel and leaves the choices as they were.
        if (answer == GameEvent::CONFIRMED)
            dispatchEvent(GameEvent::COMPLETE);
    });
}

void TitleScreen::awaitTouch() {
    MenuScreen::keepMenuMusic();
    background->play();
    prompt->visible = true;
    AnimEffects::pulse(*prompt, 0.95F, 0.3s);
    awaitingTouch = touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended)
            return;
        // Ended before anything else happens, so a second tap cannot start another sign-in or
        // leave twice.
        awaitingTouch.end();
        // On this path the screen is left later, by the handler of the sign-in's answer.
        if (Config::osName == Config::OS_ANDROID && !Zentavio::checkSignedIn())
            signIn();
        else
            dispatchEvent(GameEvent::COMPLETE);
    });
}

void TitleScreen::onSignInSucceeded() {
    // Needs a games service. signIn keeps to this by sending the failure signal when there is
    // none.
    platform::GamesService& games = *device().games;
    UserData& player = Zentavio::userData;
    // The name is taken over and the old scores are uploaded only at the first sign-in; later ones
    // skip this block.
    if (!player.isAuthedForLeaderBoard) {
        player.userName = games.playerName();
        player.isAuthedForLeaderBoard = true;
        Config::so->flush();
        if (UserDataParser::getOveralScore() == 0)
            return dispatchEvent(GameEvent::COMPLETE);
        uploadBestScores(games);
    }
    if (hasCoinGrant(games.playerId()))
        player.coins = GRANTED_COINS;
    dispatchEvent(GameEvent::COMPLETE);
}

void TitleScreen::onSignInFailed() {
    device().dialogs.push_back({"로그인에러", "죄송합니다. 게스트 모드로 입장해 주세요.", {"확인"}});
    // After a failed touch to start there are no buttons yet; after a failed login they are still
    // there.
    if (!choices)
        showChoices();
}

} // namespace zentavio
