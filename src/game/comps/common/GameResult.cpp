/*
 * Pays for a finished game and then presents the result as a chain: the score counts up, then the
 * coins, then the stars appear one by one, and a new best gets its badge. Each step starts the
 * next when it ends, so a step that is left out must pass control on to its successor. All of them
 * read the same earnings and payment, which are settled before the chain begins. The buttons work
 * from the start, so an answer can cut the show short.
 */
#include "game/comps/common/GameResult.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"
#include "game/utils/Particles.h"

namespace zentavio {
namespace {

constexpr std::array STAR_PLACES{Point{160, 190}, Point{280, 165}, Point{400, 190}};
constexpr Point BADGE_PLACE{165, 376};
constexpr float BUTTON_ROW = 712;

/// Counts from 0 to `amount` after half a second, with the sounds of counting and of paying.
void countUp(const Owner& owner, Seconds duration, int amount, int soundRepetitions,
             std::function<void(int)> show, std::function<void()> then) {
    // The part already done scales the amount, and the cast drops the fraction: an amount of 25 at
    // a part of 0.5 shows 12. The next step runs from the end of this animation, after the
    // counting sound has stopped.
    animate(owner, duration)
        .delay(0.5s)
        .onStart([=] { Main::sfxManager.playSound("scoring", 1, soundRepetitions); })
        .onUpdate([amount, show = std::move(show)](double part) { show(static_cast<int>(amount * part)); })
        .then([then = std::move(then)] {
            Main::sfxManager.stopSound("scoring");
            Main::sfxManager.playSound("cash");
            then();
        });
}

float jitter() {
    // A factor close to 1, between 0.9 and 1.1, which makes the digits shake while they count.
    return static_cast<float>(rng().integer(90, 110, 5)) / 100;
}

} // namespace

GameResult::GameResult(int score, int rightAnswers, int wrongAnswers)
    : rightAnswers(rightAnswers),
      wrongAnswers(wrongAnswers),
      earnings(Earnings::of(score, Zentavio::userData.level)) {}

void GameResult::onAddedToStage() {
    // Has to come first, because the best score, the badge and the offline message below depend on
    // it. A panel should enter the stage once, since each entry pays.
    payment = pay(earnings);

    Main::sfxManager.playSound("gameResult");
    add<Image>(sharedTexture("result_bg"));
    addCentered<Image>({280, 46}, localizedTexture("result_"));
    addFigure(0, Config::nfEN(payment.best), 36);
    scoreText = &addFigure(1, "0", 52);
    coinText = &addFigure(2, "", 52);
    addAt<TextField>({64, 512}, Size{440, 136}, comment(),
                     TextStyle{.font = Config::defaultFontFamily, .color = 0x1769B0, .hAlign = HAlign::Left});
    addButtons();
    // The whole chain hangs on countScore, so a total of 0 shows no coins, stars or badge.
    if (earnings.total != 0)
        countScore();
    if (payment.isOffline)
        Main::showOfflineMessage();
}

void GameResult::onRemovedFromStage() {
    Main::sfxManager.stopAllSounds();
}

TextField& GameResult::addFigure(int row, const std::string& text, float fontSize) {
    const TextStyle style{
        .font = "Doris", .size = fontSize, .color = Config::COLOR_BROWN, .hAlign = HAlign::Right};
    // Rows lie 80 apart: row 0 is centred at 300, row 2 at 460.
    return addCentered<TextField>({360, 300 + 80 * static_cast<float>(row)}, Size{270, 60}, text, style);
}

std::string GameResult::comment() const {
    using std::to_string;
    const std::string level = to_string(Zentavio::userData.level);
    return localized("- 맞춘 문제 수 : ", "- Right Answers : ") + to_string(rightAnswers) + "\n" +
           localized("- 틀린 문제 수 : ", "- Wrong Answers : ") + to_string(wrongAnswers) + "\n" +
           localized("- 정답률 : ", "- PCA : ") + to_string(correctAnswerRate(rightAnswers, wrongAnswers)) +
           "%\n" + localized("- 레벨보상(", "- Level Reward(") + level +
           "%) : " + to_string(earnings.levelReward) + localized("점", " Points");
}

void GameResult::addButtons() {
    const auto wire = [this](Button& button, const char* name) {
        // The name doubles as the answer that is sent later, so it must be one of the event names.
        button.name = name;
        button.triggered.connect(*this, [this, &button] { answer(button); });
    };
    wire(addAt<RestartButton>({104, BUTTON_ROW}), GameEvent::RESTART_GAME);
    wire(addAt<OtherGamesButton>({218, BUTTON_ROW}), GameEvent::OTHER_GAMES);
    wire(addAt<HomeButton>({394, BUTTON_ROW}), GameEvent::GO_HOME);
}

void GameResult::answer(Node& button) {
    // Shuts out a second answer while the button bounces and the panel fades.
    touchesReachChildren = false;
    AnimEffects::elasticScaleAuto(button);
    tween(*this, 0.3s).fadeTo(0).delay(AnimEffects::DELAY).then([this, &button] {
        // The show may still be running when a button is tapped, so its sounds and tweens are
        // halted before the listeners hear the answer.
        Main::sfxManager.stopAllSounds();
        pauseAllTweens();
        signal.send(button.name);
    });
}

void GameResult::countScore() {
    // One second for each SCORE_TO_STAR_RATE points, and 3 seconds at most. The cast keeps the
    // fraction: a total of one and a half times the rate takes 1.5 seconds.
    const Seconds duration{std::min(3.0, static_cast<double>(earnings.total) / Earnings::SCORE_TO_STAR_RATE)};
    const auto show = [this](int score) {
        scoreText->setText(Config::nfEN(score));
        scoreText->scaleX = jitter();
        scoreText->scaleY = jitter();
    };
    countUp(*this, duration, earnings.total, 50, show, [this] {
        // Clears the last jitter, or the final score would stay slightly stretched.
        scoreText->setScale(1);
        earnings.coins == 0 ? showStars() : countCoins();
    });
}

void GameResult::countCoins() {
    const auto show = [this](int coins) { coinText->setText(std::string{"x"} + Config::nfEN(coins)); };
    // A tenth of a second for each star, so three stars make the coins count for 0.3 seconds.
    countUp(*this, 0.1s * earnings.stars, earnings.coins, 10, show, [this] { showStars(); });
}

void GameResult::showStars() {
    Timeline show{*this};
    // The index also picks the place, so there must be no more stars than STAR_PLACES has entries,
    // which is three.
    for (int i = 0; i < earnings.stars; ++i) {
        auto& star = addCentered<Image>(STAR_PLACES[i], sharedTexture("star"));
        star.setScale(0.5F);
        // All stars are added at once but wait unseen; the timeline then brings them in one after
        // another.
        star.alpha = 0;
        show.append(star, 0.5s).scaleTo(1).fadeTo(1).ease(bounceInOut).onStart([this, &star] {
            addBurst(*this, star.position());
            Main::sfxManager.playSound("starImpact");
        });
    }
    show.delay(0.5s);
    // Hooked to the end of the timeline, so the badge comes after the last star and the pause of
    // half a second.
    if (payment.isNewBest)
        show.then([this] { showBestBadge(); });
}

void GameResult::showBestBadge() {
    auto& badge = addCentered<Image>(BADGE_PLACE, sharedTexture("ic_best"));
    badge.setScale(1.5F);
    tween(badge, 0.2s).scaleTo(1).delay(0.5s).ease(bounceInOut).then([] {
        Main::sfxManager.playSound("starImpact");
    });
}

} // namespace zentavio
