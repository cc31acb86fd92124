/*
 * Runs the end of a test as a chain in which each step starts the next. Once the opening lines are
 * typed, offerResult unlocks the button; its press leads to analyze, which shows the new chart
 * after a pause. The chart's complete signal starts the analyzer, whose answer is typed into the
 * bubble, and the end of that text brings the replay button.
 */
#include "game/screens/TestResultScreen.h"

#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MenuClips.h"
#include "game/controls/MultiLanguageBlueButton.h"
#include "game/controls/PictureButtons.h"
#include "game/screens/TestMainScreen.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

/// Types the opening lines.
void setMent(SpeechBubble& bubble, std::function<void()> then) {
    std::vector lines{localized("두뇌진단이 모두 끝났습니다.", "The brain evaluation is complete.")};
    // A count of 1 means that there is no earlier test, and so no grey chart to explain.
    if (Zentavio::userData.testRunCnt > 1)
        lines.push_back(localized("지금 보여지는 회색 챠트는 지난번 테스트 결과입니다.",
                                  "The grey chart, currently shown, is the previous test result"));
    lines.push_back(localized("진단결과보기 버튼을 누르시면 진단결과가 보여집니다.",
                              "You could see the evaluation result by tapping the <View Result> button."));
    bubble.say(lines, std::move(then));
}

} // namespace

// The bubble and the ring are already on the page when this body runs, since their member
// initialisers add them first.
TestResultScreen::TestResultScreen() : MenuScreen(HardwareBack::Everywhere) {
    addCentered<CharactorTestMC>({566, 300}).play();
    ring.touchable = false;
    for (std::size_t field = 0; field < ring.buttons.size(); ++field)
        ring.markDone(field);
    ring.chart.showLastResult(TestMainScreen::prevTestedUnitTestVosArr);

    auto& button =
        addCentered<MultiLanguageBlueButton>({320, 1030}, localized("진단결과 보기", "View Result"), 250);
    // Locked while the opening lines are typed; offerResult unlocks it when they are over.
    button.setEnabled(false);
    setMent(bubble, [this, &button] { offerResult(button); });
    // Both links must stand before analyze shows the new chart, as the rest of the chain hangs on
    // them.
    ring.chart.complete.connect(*this, [this] { analyzer.getResult(); });
    analyzer.signal.on(TestAnalyzer::ANALYZE_COMPLETE, *this, [this](const MessageData& lines) {
        bubble.say(std::get<std::vector<std::string>>(lines), [this] { offerReplay(); });
    });
}

void TestResultScreen::offerResult(Button& button) {
    auto& finger = add<FingerMC>();
    finger.touchable = false;
    // The finger has to exist before it can be placed, because its own height sets how far above
    // the button it goes.
    finger.moveTo(button.position() - Point{50, finger.height()});
    button.setEnabled(true);
    button.triggered.connect(*this, [this, &button, &finger] {
        // The button stays locked from here on, so the analysis cannot be started a second time by
        // another press.
        button.setEnabled(false);
        finger.removeFromParent();
        AnimEffects::bounceThen(*this, button, [this] { analyze(); });
    });
}

void TestResultScreen::analyze() {
    bubble.say({localized("진단결과를 분석중입니다...", "Your evaluation results are being analyzed...")});
    auto& magnifier = addCentered<MagnifyingMC>(ring.position());
    magnifier.play();
    // The magnifier covers the ring for three seconds, and the new chart appears only once it is
    // gone.
    delayedCall(*this, 3s, [this, &magnifier] {
        magnifier.removeFromParent();
        ring.chart.show(true);
        Main::sfxManager.playSound("string");
    });
}

void TestResultScreen::offerReplay() {
    auto& replay = addAt<RestartButton>({462, 330});
    replay.setScale(0.6F);
    replay.triggered.connect(*this, [this] { bubble.replay(); });
}

} // namespace zentavio
