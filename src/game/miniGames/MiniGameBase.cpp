/*
 * Runs the round that the mini games share, from the first start signal to the result. The pieces
 * report through one `signal`, and `onSignal` passes each message to its handler. The constructor
 * sets the shared limits, and `onAddedToStage` applies the boosters to them before it builds the
 * pieces. `isValidating` is the lock that the start opens and that pause and time over close. A
 * round ends in a result panel or, in a test, in a stored field result, and `leaveBy` passes on
 * where to go next.
 */
#include "game/miniGames/MiniGameBase.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/comps/common/GameResult.h"
#include "game/comps/common/PausePanel.h"
#include "game/controls/PictureButtons.h"
#include "game/screens/TestInstructionScreen.h"
#include "game/utils/Leaderboards.h"

#include <utility>

namespace zentavio {
namespace {

constexpr int ROUND_SECONDS = 60;
constexpr int PANG_POOL_SIZE = 15;

// The constructor sets these values afresh for each game, so boosts do not pile up between rounds;
// a second call for the same game would multiply them again. A ratio of 1.5 turns a limit of 60
// into 90, and the cast drops fractions.
void applyBoosters() {
    for (const BoosterVO& booster : MiniGameBase::inUseBoosterVOs) {
        int& value = booster.name == BOOSTER_TIME    ? MiniGameBase::timeLimit
                     : booster.name == BOOSTER_COMBO ? MiniGameBase::comboDuration
                                                     : MiniGameBase::scorePerAnswer;
        value = static_cast<int>(value * booster.boostRatio);
    }
}

// Without `isBoosterConsumed` nothing is taken and the chosen boosters stay in use. Flag and list
// are cleared after spending, so a second call takes nothing.
void spendBoosters() {
    if (!MiniGameBase::isBoosterConsumed || MiniGameBase::inUseBoosterVOs.empty())
        return;
    for (const BoosterVO& booster : MiniGameBase::inUseBoosterVOs) {
        int& stock = Zentavio::userData.stockOf(booster.name);
        stock = std::max(0, stock - 1);
    }
    MiniGameBase::isBoosterConsumed = false;
    MiniGameBase::inUseBoosterVOs.clear();
    Config::so->flush();
}

} // namespace

void onPauseResumeGame(const Owner& owner, std::function<void(bool)> listener) {
    Zentavio::globalSignal.on(GameEvent::PAUSE_RESUME_GAME, owner,
                              [listener = std::move(listener)](const auto& data) {
                                  listener(data == MessageData{GameEvent::PAUSE});
                              });
}

void MiniGameBase::reset() {
    isValidating = true;
    comboTic = 0;
    pangEffectPool.reset();
    isBoosterConsumed = false;
    inUseBoosterVOs.clear();
}

void MiniGameBase::playPang(Container& parent, Point place, float scale) {
    if (pangEffectPool)
        playEffect(*pangEffectPool, parent, place, scale);
}

MiniGameBase::MiniGameBase(int points, int comboFrames) {
    isFeverMode = false;
    timeLimit = ROUND_SECONDS;
    comboDuration = comboFrames;
    scorePerAnswer = points;
    feverBeginCnt = 6;
    // The pool outlives a single game and is reused until `reset` drops it.
    if (!pangEffectPool)
        pangEffectPool.emplace(PANG_POOL_SIZE);
    signal.connect(*this, [this](std::string_view message) { onSignal(message); });
    onPauseResumeGame(*this, [this](bool isPause) { isPause ? stopLoop() : startLoop(); });
}

void MiniGameBase::onAddedToStage() {
    applyBoosters();
    addPieces();
    initializeGame();
}

void MiniGameBase::addPieces() {
    bg = &add<Background>();
    scoreBoard = &add<ScoreBoard>();
    feverGage = &addAt<FeverGage>({30, 126});
    gameTimer = &addAt<GameTimer>({68, 58}, signal);

    auto& pause = addAt<PauseResumeButton>({584, 55});
    pause.triggered.connect(*this, [this] {
        Main::sfxManager.playSound("plop");
        pauseGame();
    });
    btnPause = &pause;

    marker = &addAt<Marker>({Config::appWidth / 2, 0});
    marker->setSignal(signal);
    readyGoSP = &add<ReadyGo>(signal);
    comboSP = &addAt<ComboSP>({622, 196});
    comboSP->visible = false;
}

// Each call goes over the one before, so `comboSP` ends on top, above the marker.
void MiniGameBase::setDisplayOrder() {
    readyGoSP->bringToFront();
    marker->bringToFront();
    comboSP->bringToFront();
}

// The first two messages must be tested before `timeIsOver`, since they arrive when the round has
// ended. Below that check, late answers and a second `TIME_OVER` are dropped.
void MiniGameBase::onSignal(std::string_view message) {
    if (message == GameEvent::SHOW_GAME_RESULT)
        showResult();
    else if (message == GameEvent::UNIT_TEST_COMPLETE)
        unitTestCompleteHandler();
    else if (timeIsOver)
        return;
    else if (message == GameEvent::START_GAME)
        startGameHandler();
    else if (message == GameEvent::RIGHT_ANSWER)
        rightAnswerHandler();
    else if (message == GameEvent::WRONG_ANSWER)
        wrongAnswerHandler();
    else if (message == GameEvent::MARKER_TWEEN_COMPLETE)
        askNext();
    else if (message == GameEvent::TIME_OVER)
        timeOverHandler();
}

// The lock opens before `initQuiz`, so a game may close it again there, and the clock starts only
// after `initQuiz` has returned.
void MiniGameBase::startGameHandler() {
    readyGoSP->visible = false;
    startLoop();
    isValidating = false;
    initQuiz();
    gameTimer->start();
}

void MiniGameBase::askNext() {
    isQuestionNew = true;
    makeNextQuiz();
}

// A touch on the pause button is spared, or this would cancel the very press that pauses.
void MiniGameBase::endEarlierPress() const {
    if (!isPlayedBySliding && !isTouched(*btnPause))
        cancelTouch();
}

void MiniGameBase::startLoop() {
    // Without this check, a start or resume while the loop runs would add a second one.
    if (!looping.isAlive())
        looping = everyFrame(*this, [this] { loop(); });
}

void MiniGameBase::pauseGame() {
    if (readyGoSP->visible || gameResultPanel)
        return;
    // A second pause keeps the open panel but repeats the steps below. `opensAtResume` is only set
    // here, not cleared: if the first pause found the game open, the second finds it locked and
    // leaves the flag as it is, so resuming still opens the game.
    if (!pausePanel) {
        auto& panel = Main::showModal<PausePanel>();
        PopUpManager::center(panel);
        panel.signal.connect(*this, [this](std::string_view answer) { pausePanelSingnalHandler(answer); });
        pausePanel = panel;
    }
    // The game's own timers run on behind the panel, so a second pause can find open what the first found
    // locked.
    if (!std::exchange(isValidating, true))
        opensAtResume = true;
    stopLoop();
    gameTimer->pause();
    Main::sfxManager.muteAll();
    Main::bgmManager.muteAll();
    pauseAllTweens();
}

void MiniGameBase::pausePanelSingnalHandler(std::string_view answer) {
    Main::restoreMutes();
    if (answer == GameEvent::RESUME_GAME)
        return resumeGame();
    gameTimer->stop();
    leaveBy(answer);
}

void MiniGameBase::resumeGame() {
    if (std::exchange(opensAtResume, false))
        isValidating = false;
    startLoop();
    gameTimer->resume();
    resumeAllTweens();
}

void MiniGameBase::leaveBy(std::string_view event) {
    if (event == GameEvent::RESTART_GAME)
        restartGame();
    else if (auto* host = enclosing<Screen>())
        host->dispatchEvent(event);
}

void MiniGameBase::restartGame() {
    Main::sfxManager.stopAllSounds();
    Main::bgmManager.stopAllSounds();
    restartRequested.send();
}

void MiniGameBase::timeOverHandler() {
    // Set first, so that signals sent during the calls below are ignored. The tweens are killed
    // before `showTimeOver`, or those started there would go too.
    timeIsOver = true;
    isValidating = true;
    scoreBoard->close();
    cancelTouch();
    stopLoop();
    killAllTweens();
    isFeverMode = false;
    readyGoSP->visible = true;
    readyGoSP->showTimeOver();
    feverTimeHandler(false);
}

void MiniGameBase::showResult() {
    Main::sfxManager.stopAllSounds();
    readyGoSP->visible = false;
    // A test shows no result panel; it ends through `unitTestCompleteHandler`.
    if (Zentavio::gameMode == Zentavio::TEST_MODE)
        return;
    auto& panel = Main::showModal<GameResult>(scoreBoard->score, rightAnswers, wrongAnswers);
    PopUpManager::center(panel);
    panel.signal.connect(*this, [this](std::string_view answer) { onResultSignal(answer); });
    gameResultPanel = panel;
}

void MiniGameBase::onResultSignal(std::string_view answer) {
    gameResultPanel->removeFromParent();
    leaveBy(answer);
}

void MiniGameBase::unitTestCompleteHandler() {
    UserData& player = Zentavio::userData;
    // This refers into the live record, so the score must be compared before the overwrite. With
    // 80 stored, a new 60 is not reported but still replaces it.
    std::optional<UnitTestVO>& result = player.testResultOf(Config::sltField);
    if (!result || result->score < scoreBoard->score)
        reportFieldScore(Config::sltField, scoreBoard->score);
    result = UnitTestVO{Config::sltField, scoreBoard->score, rightAnswers, wrongAnswers};

    int& step = TestInstructionScreen::toTestFiedInex;
    // The count carries over from game to game. With five fields, the first four raise it to 1
    // through 4 and change only the live record; the fifth makes it 5, which resets it and
    // flushes.
    const bool isLastField = ++step == std::ssize(Zentavio::FIELDS_ARR);
    if (isLastField) {
        step = 0;
        ++player.testRunCnt;
        player.lastTestDate = now();
        Config::so->flush();
    }
    leaveBy(isLastField ? GameEvent::SHOW_TEST_RESULT_SCREEN : GameEvent::UNIT_TEST_COMPLETE);
    Main::bgmManager.playSound(Zentavio::MAIN_BGM, 1, SoundManager::ENDLESS);
}

// Leaving in the middle of a round comes through here too, so boosters marked as consumed are
// spent even without a result.
void MiniGameBase::removeFromStageHandler() {
    isValidating = true;
    spendBoosters();
}

} // namespace zentavio
