#pragma once

#include "game/comps/common/Background.h"
#include "game/comps/common/ComboSP.h"
#include "game/comps/common/EffectClips.h"
#include "game/comps/common/FeverGage.h"
#include "game/comps/common/GameTimer.h"
#include "game/comps/common/Marker.h"
#include "game/comps/common/ReadyGo.h"
#include "game/comps/common/ScoreBoard.h"
#include "game/events/GameEvent.h"
#include "game/models/BoosterVO.h"

#include <limits>
#include <utility>

namespace zentavio {

/// When a time bonus that is due is granted, and when announced, by the seconds left on the clock.
struct TimeBonusRule {
    int grantedBelow = std::numeric_limits<int>::max();
    int announcedUpTo = std::numeric_limits<int>::max();
};

/// The frame of every game: one timed round with its countdown, combo, fever, pause and result. A game draws
/// its board, judges the answers and sends each verdict on `signal`; the rest happens here.
///
/// MiniGameBase.cpp holds the round from its start to its end, MiniGameScoring.cpp the rules of an answer.
class MiniGameBase : public Container {
public:
    static constexpr TimeBonusRule AT_ANY_TIME{}, WHEN_TIME_IS_SHORT{.grantedBelow = 30};
    static constexpr int DEFAULT_SCORE_UNIT = 50;
    static constexpr std::array NARRATIONS{"yeha", "yaho", "wow"};

    // Only one game lives at a time, so its pieces and the menus find these here.
    static inline int scorePerAnswer = 0;
    static inline int comboDuration = 0; // frames
    static inline int timeLimit = 0;     // seconds
    /// The input lock. While it is set the clock, the combo window and the gauge stand still.
    static inline bool isValidating = true;
    static inline int comboTic = 0; // open frames since the last scored step
    static inline int feverBeginCnt = 0;
    static inline bool isFeverMode = false;
    static inline std::optional<SpritePool<PangEffectMC>> pangEffectPool;
    static inline bool isBoosterConsumed = false;
    static inline std::vector<BoosterVO> inUseBoosterVOs;

    /// Forgets what one game hands on to the next.
    static void reset();
    /// A burst from the shared pool, centred at `place`.
    static void playPang(Container& parent, Point place, float scale = 1);

    int comboCnt = 0;
    int timeBonusUnit = 10;
    NameSignal signal;
    /// To the host, which then makes the game anew.
    Signal<> restartRequested;
    ScoreBoard* scoreBoard = nullptr;
    GameTimer* gameTimer = nullptr;
    std::shared_ptr<const platform::Bitmap> dynamicBMD; // a picture file that the host loaded for this game
    std::string dynamicText;                            // and the list that came with it

    /// Refused during the countdown, the game-over drop and the result.
    virtual void pauseGame();
    virtual void resumeGame();
    bool isPaused() const { return static_cast<bool>(pausePanel); }
    int currentLevel() const { return level; }

    virtual void rightAnswerHandler(bool showMarker = true);
    virtual void updateScore();
    virtual void showComboSP(int count);
    /// Only the narration and the picture.
    virtual void showTimeBonus();
    /// The usual reward for a step inside a question: one more combo, and its points.
    void scorePartialStep();
    /// The time bonus for such a step, which only fever earns.
    void offerStepBonus(TimeBonusRule rule);

protected:
    explicit MiniGameBase(int points = DEFAULT_SCORE_UNIT, int comboFrames = 180);

    /// Builds the board; the frame's own pieces stand already. End with `setDisplayOrder`.
    virtual void initializeGame() = 0;
    /// The first question.
    virtual void initQuiz() = 0;
    /// The next question, when the mark has faded.
    virtual void makeNextQuiz() = 0;
    /// Every frame of play.
    virtual void loop();

    virtual void onSignal(std::string_view message);
    virtual void startGameHandler();
    virtual void wrongAnswerHandler();
    virtual void feverTimeHandler(bool isFever);
    virtual void playStarPtcSystem();
    /// Lifts the overlay, the mark and the combo counter above the board.
    virtual void setDisplayOrder();

    virtual void pausePanelSingnalHandler(std::string_view answer);
    virtual void restartGame();
    virtual void timeOverHandler();
    virtual void showResult();
    virtual void onResultSignal(std::string_view answer);
    virtual void unitTestCompleteHandler();
    virtual void removeFromStageHandler();

    void startLoop();
    void stopLoop() { looping.end(); }
    /// The base has called time: no answer counts any more.
    bool isTimeOver() const { return timeIsOver; }

    /// A press that began before a question stood does not answer it. A game that judges a finger wherever it
    /// slides, and not where it came down, lets the finger go on.
    bool isPlayedBySliding = false;
    int levelUpTic = 5; // right answers to a level
    int level = 1;
    int rightAnswers = 0, wrongAnswers = 0;
    Background* bg = nullptr;
    FeverGage* feverGage = nullptr;
    Marker* marker = nullptr;
    ReadyGo* readyGoSP = nullptr;
    ComboSP* comboSP = nullptr;
    Node* btnPause = nullptr;
    Ref<Node> gameResultPanel;

private:
    void onAddedToStage() final;
    void onRemovedFromStage() final { removeFromStageHandler(); }
    void addPieces();
    void askNext();
    void endEarlierPress() const;
    /// In training, at each multiple of `timeBonusUnit` that the combo reaches.
    void offerTimeBonus(TimeBonusRule rule);
    void cheer() const;
    void endCombo();
    /// "restartGame", or an event for the host screen.
    void leaveBy(std::string_view event);

    int feverAdvantage = 1; // 1 + the open frames in fever since the last scored step
    Lifetime looping;
    Animation comboPop;
    Ref<Node> pausePanel;
    bool isQuestionNew = true; // it has not had a frame of open input yet
    bool opensAtResume = false;
    bool timeIsOver = false;
};

/// Hears "pauseResumeGame", with which a board holds the clocks while it is rebuilt.
void onPauseResumeGame(const Owner& owner, std::function<void(bool isPause)> listener);

} // namespace zentavio
