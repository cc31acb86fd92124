/*
 * Applies the rules of an answer: combo, level, fever, score and time bonus, with the signs and
 * sounds that announce them. The right answer raises the counters first, and the steps after it
 * read them, so their order matters. Between answers `loop` counts the open frames and ends combo
 * and fever when too many pass without a scored step; a wrong answer ends both at once.
 */
#include "game/miniGames/MiniGameBase.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/utils/Particles.h"

#include <utility>

namespace zentavio {
namespace {

constexpr int TIME_BONUS_SECONDS = 10;
constexpr int CHEER_EVERY = 7;
constexpr Point FEVER_SIGN{Config::appWidth / 2, 132};

struct Praise {
    int combo;
    const char* narration;
};
constexpr std::array PRAISE{Praise{26, "nice"}, Praise{33, "awsome"}, Praise{47, "amazing"}};

/// Springs up from `scale`, holds for a second, and shrinks away.
Timeline popAndFade(Node& sign, float scale) {
    sign.setScale(scale);
    sign.alpha = 1;
    sign.visible = true;
    Timeline pop{sign};
    pop.append(sign, 0.25s).scaleTo(1).ease(backOut);
    pop.append(sign, 0.25s).scaleTo(0.6F).fadeTo(0).delay(1s);
    return pop;
}

} // namespace

void MiniGameBase::rightAnswerHandler(bool showMarker) {
    if (timeIsOver)
        return;
    if (showMarker)
        marker->show(true);
    ++rightAnswers;
    ++comboCnt;
    comboTic = 0;
    if (rightAnswers % levelUpTic == 0)
        ++level;
    // The count must exceed `feverBeginCnt`: at 5, the sixth step of a combo starts fever. The
    // exchange lets the handler run only on entry, while the stars come with every right answer in
    // fever.
    if (comboCnt > feverBeginCnt) {
        if (!std::exchange(isFeverMode, true))
            feverTimeHandler(true);
        playStarPtcSystem();
    }
    offerTimeBonus(WHEN_TIME_IS_SHORT);
    cheer();
    updateScore();
    showComboSP(comboCnt);
    feverGage->update(comboCnt);
}

void MiniGameBase::cheer() const {
    // The first cheer comes at 14, not at 7. No combo in PRAISE is a multiple of 7, so the two
    // narrations never overlap.
    if (comboCnt > CHEER_EVERY && comboCnt % CHEER_EVERY == 0)
        Main::narrationManager.playSound(rng().pick(NARRATIONS));
    for (const Praise& praise : PRAISE)
        if (comboCnt == praise.combo)
            Main::narrationManager.playSound(praise.narration);
}

void MiniGameBase::updateScore() {
    // A quick step in fever earns more. With a `comboDuration` of 180, a step after 60 open frames
    // divides 3600 by 61 and adds 59. The divisor starts at 1, so it is never zero.
    const int feverBonus = isFeverMode ? roundHalfUp(20.0 * comboDuration / feverAdvantage) : 0;
    scoreBoard->update(scorePerAnswer * comboCnt + feverBonus);
    feverAdvantage = 1;
}

void MiniGameBase::scorePartialStep() {
    comboTic = 0;
    showComboSP(++comboCnt);
    updateScore();
}

void MiniGameBase::offerStepBonus(TimeBonusRule rule) {
    if (isFeverMode)
        offerTimeBonus(rule);
}

void MiniGameBase::wrongAnswerHandler() {
    ++wrongAnswers;
    marker->show(false);
    endCombo();
}

void MiniGameBase::endCombo() {
    comboCnt = 0;
    comboTic = 0;
    feverGage->update(0);
    if (std::exchange(isFeverMode, false))
        feverTimeHandler(false);
}

void MiniGameBase::loop() {
    if (isValidating)
        return feverGage->pause();
    if (std::exchange(isQuestionNew, false))
        endEarlierPress();
    feverGage->resume();
    if (isFeverMode)
        ++feverAdvantage;
    // At 180 frames the combo survives the 180th open frame and ends on the 181st.
    if (++comboTic > comboDuration)
        endCombo();
}

void MiniGameBase::feverTimeHandler(bool isFever) {
    if (!isFever)
        return bg->hideFever();
    bg->showFever();
    // On the gauge, which is full now: the only room that no game's question and no combo count needs.
    auto& sign = feverGage->addCentered<Image>(feverGage->stageToLocal(FEVER_SIGN), sharedTexture("fever"));
    popAndFade(sign, 0.7F).then([&sign] { sign.removeFromParent(); });
}

void MiniGameBase::playStarPtcSystem() {
    addBurst(*this, Config::STAGE.center(), "pt01", "pt01Texture");
}

void MiniGameBase::offerTimeBonus(TimeBonusRule rule) {
    // Read before the time is added, so the announcement depends on the clock as it stood. Under
    // WHEN_TIME_IS_SHORT, 29 seconds become 39, while 30 earn nothing.
    const int left = gameTimer->crtTime;
    if (comboCnt % timeBonusUnit != 0 || Zentavio::gameMode != Zentavio::TRAINING_MODE ||
        left >= rule.grantedBelow)
        return;
    gameTimer->addTime(TIME_BONUS_SECONDS);
    if (left <= rule.announcedUpTo)
        showTimeBonus();
}

void MiniGameBase::showTimeBonus() {
    Main::narrationManager.playSound("timeBonus");
    auto& sign = addCentered<Image>(Config::STAGE.center(), sharedTexture("timeBonus"));
    sign.touchable = false;
    tween(sign, 0.25s).to(&Node::y, 200).fadeTo(0).delay(0.75s).ease(backIn).then([&sign] {
        sign.removeFromParent();
    });
}

void MiniGameBase::showComboSP(int count) {
    comboSP->update(count);
    // Stops the previous pop, whose fade and final hiding would otherwise cut the new count short.
    comboPop.kill();
    comboPop = popAndFade(*comboSP, 0.6F).then([this] { comboSP->visible = false; });
}

} // namespace zentavio
