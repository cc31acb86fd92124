/*
 * Builds the hub and routes its buttons. A press bounces the button and then reaches run(), which
 * opens settings or the ranking over this screen and sends every other action on as an event. On
 * entry the screen also keeps the menu music going, announces a level gained since the last visit,
 * and may ask for a review. A review is paid through a pending reward, as on the free coins
 * screen.
 */
#include "game/screens/MainScreen.h"

#include "engine/Services.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/menus/LevelUpPanel.h"
#include "game/comps/common/settings/SettingsPanel.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

// The small buttons run from right to left, 112 apart: x is 570, 458 and 346.
constexpr float BOTTOM_ROW = 1062, BOTTOM_RIGHT = 570, BOTTOM_PITCH = 112;
// The amount is also written out in the prompt and in the thanks, so all of them must change
// together.
constexpr int REVIEW_COINS = 200;

platform::GamesService::Listing leaderboardListing() {
    return {localized("순위", "Ranking"),
            localized("닫기", "Close"),
            {{Config::LB_overal, localized("종합", "Overall")},
             {Config::LB_calculation, localized("계산", "Calculation")},
             {Config::LB_logic, localized("논리", "Logic")},
             {Config::LB_analysis, localized("분석", "Analysis")},
             {Config::LB_preception, localized("지각", "Perception")},
             {Config::LB_memory, localized("기억", "Memory")}}};
}

void showRanking() {
    // Guests, recognised by the default user name, and players on a PC get an explanation instead
    // of a ranking.
    if (Config::osName == Config::OS_PC || Zentavio::userData.userName == Config::DEFAULT_USER_NAME) {
        Main::showModal<MessagePanel>(localized("게스트 모드에서는 순위를 볼 수 없습니다.",
                                                "You can't see your current ranking in guest mode."),
                                      localized("확인", "O.K"));
    } else if (Config::osName == Config::OS_ANDROID && device().games) {
        device().games->showLeaderboards(leaderboardListing());
    } else if (device().categoryScores) {
        // Reached on other platforms, and on Android when there is no games service. With neither
        // service, the tap has no visible effect.
        device().categoryScores->showLeaderboard("overal");
        device().categoryScores->loadLeaderboardData("overal");
    }
}

void announceLevel() {
    if (!Zentavio::userData.isLevelUped)
        return;
    PopUpManager::center(popUps().addPopUp(std::make_unique<LevelUpPanel>()));
    // Cleared and saved at once, so that the panel appears only once for each level gained, even
    // after a restart.
    Zentavio::userData.isLevelUped = false;
    Config::so->flush();
}

platform::Rating::Texts reviewTexts() {
    if (isKorean())
        return {
            "Zentavio",
            "Zentavio을 즐겁게 하고 계신가요?\n지금 바로 리뷰를 남겨 주시면\n코인 200개를 선물로 드립니다.",
            "리뷰쓰기", "나중에", "닫기"};
    return {"Zentavio",
            "Are you having fun with <Zentavio>?You will receive 200 coins if you leave a review.",
            "Rate now", "Not now", "Close"};
}

} // namespace

MainScreen::MainScreen()
    : MenuScreen(HardwareBack::AndroidOnly, "bg", false), userInfo(&addCentered<UserInfoBar>({320, 186})) {
    // Replaces the handler that the base constructor has just set, which would send COMPLETE; from
    // the hub, Back asks about leaving the app.
    if (Config::osName == Config::OS_ANDROID)
        backButtonHandler = Zentavio::showExitMessage;

    // Returns the button with its concrete type, so that worded buttons can go straight into
    // wordedButtons. The inner lambda's reference is to the button itself, a child of this screen,
    // and stays valid after wire() returns.
    const auto wire = [this](auto& button, const char* action) {
        button.triggered.connect(*this, [this, &button, action] { onPress(button, action); });
        return &button;
    };
    wordedButtons = {wire(addCentered<TestModeButton>({320, 400}), GameEvent::SHOW_TEST_MAIN),
                     wire(addCentered<TrainingModeButton>({320, 660}), GameEvent::SHOW_TRAINIG_MODE)};
    wire(addCentered<SettingButton>({BOTTOM_RIGHT, BOTTOM_ROW}), GameEvent::SHOW_SETTING);
    wire(addCentered<RankingButton>({BOTTOM_RIGHT - BOTTOM_PITCH, BOTTOM_ROW}), GameEvent::SHOW_RANKING);
    if (Config::osName != Config::OS_IOS)
        wordedButtons.push_back(
            wire(addCentered<FreeCoinsButton>({BOTTOM_RIGHT - 2 * BOTTOM_PITCH, BOTTOM_ROW}),
                 GameEvent::SHOW_FREE_COINS_SCREEN));

    keepMenuMusic();
    announceLevel();
    askForReview();
}

// The training mode is set at the tap, ahead of the bounce, so it is in place when the event goes
// out.
void MainScreen::onPress(Button& button, const char* action) {
    if (action == std::string_view{GameEvent::SHOW_TRAINIG_MODE})
        Zentavio::gameMode = Zentavio::TRAINING_MODE;
    AnimEffects::bounceThen(*this, button, [this, action] { run(action); });
}

void MainScreen::run(std::string_view action) {
    if (action == GameEvent::SHOW_SETTING)
        showSettings();
    else if (action == GameEvent::SHOW_RANKING)
        showRanking();
    else
        dispatchEvent(action);
}

void MainScreen::showSettings() {
    auto& panel = Main::showModal<SettingsPanel>();
    AnimEffects::popIn(panel, 0.8F, 0.5s);
    panel.complete.connect(*this, [this] {
        // Closing the panel without a change of language leaves the texts alone.
        if (!SettingsPanel::isLanguageChanged)
            return;
        for (LanguageButton* button : wordedButtons)
            button->changeLanguage();
        userInfo->changeLanguage();
        Config::changeDefaultFontFamily(Zentavio::userData.language);
    });
}

void MainScreen::askForReview() {
    platform::Rating* rating = Config::osName == Config::OS_PC ? nullptr : device().rating;
    // hasRateApp is shared with the review offer on the free coins screen, so a review paid there
    // is not asked for here.
    if (!rating || !rating->areConditionsMet() || rating->isVersionRated() || Zentavio::userData.hasRateApp)
        return;
    const auto pay = [this] {
        // Set before payReward(), which saves the flag along with the coins.
        Zentavio::userData.hasRateApp = true;
        payReward(REVIEW_COINS, localized("리뷰를 남겨 주셔서 감사합니다.\n코인 200개가 지급되었습니다.",
                                          "Thank you for your review.\n200 coins have been given."));
    };
    // The answer may come after this screen has gone. `pay` holds a bare pointer to the screen and
    // is therefore used only once the Ref has proved it alive; any other answer resets the
    // prompt's conditions.
    rating->showPrompt(reviewTexts(), [screen = Ref{*this}, rating, pay](platform::Rating::Choice choice) {
        if (choice != platform::Rating::Choice::RATE_SELECTED)
            rating->resetConditions();
        else if (screen)
            screen->review.await(pay);
    });
}

} // namespace zentavio
