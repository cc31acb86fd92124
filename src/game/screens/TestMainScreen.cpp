/*
 * Opens a brain test: it switches the game mode, lets the guide speak and waits for START.
 * Pressing START first keeps the old results for the later comparison, then leaves for the
 * instructions.
 */
#include "game/screens/TestMainScreen.h"

#include "engine/core/Clocks.h"
#include "game/Language.h"
#include "game/comps/common/MenuClips.h"
#include "game/comps/common/menus/FieldRing.h"
#include "game/comps/common/menus/SpeechBubble.h"

namespace zentavio {
namespace {

/// Types the welcome. The guide talks until it is over.
void setMent(SpeechBubble& bubble, MovieClip& guide) {
    const UserData& player = Zentavio::userData;
    std::vector<std::string> lines;
    if (player.testRunCnt == 0)
        lines = {
            localized("어서오세요. 두뇌진단이 처음 이시군요.", "Welcome,  your are new to Brain evaluation."),
            localized("두뇌진단은 총 5개의 영역에 걸쳐 진행됩니다.",
                      "Brain evaluation is conducted over the total of 5 areas.")};
    // Zero days stands both for no earlier test and for one too recent to count a day; either way
    // the line is left out, so "0 days ago" is never said.
    if (const auto days = player.lastTestDate ? elapsed<std::chrono::days>(*player.lastTestDate, now()) : 0;
        days > 0)
        lines.push_back(player.userName +
                        localized("님의 마지막 두뇌진단은 ", "’s last brain evaluation is ") +
                        std::to_string(days) + localized("일 전입니다.", " days ago."));
    lines.push_back(localized("주기적으로 당신의 두뇌발달 상태를 체크해 보세요.",
                              "Check your brain development status periodically."));
    lines.push_back(localized("좋은 결과가 나오기를 기대해 보겠습니다.", "We hope for good results."));
    lines.push_back(localized("아래의 스타트 버튼을 눌러 테스트를 진행해 주세요.", "Press START button."));
    guide.play();
    // The callback holds the guide by reference, so the guide must live as long as the bubble may
    // still be talking.
    bubble.say(lines, [&guide] { guide.stop(); });
}

} // namespace

TestMainScreen::TestMainScreen() : MenuScreen(HardwareBack::AndroidOnly) {
    // MiniGameScreen reads this mode when it decides which selection names the game.
    Zentavio::gameMode = Zentavio::TEST_MODE;
    auto& bubble = addAt<SpeechBubble>({10, 150});
    setMent(bubble, addCentered<CharactorTestMC>({566, 300}));

    auto& ring = addAt<FieldRing>({320, 672});
    ring.chart.show(false);
    // The ring is for display here, and START is the way into the test.
    for (Button* button : ring.buttons)
        button->setEnabled(false);

    auto& start = addCentered<StartButton>({320, 1030});
    start.triggered.connect(*this, [this, &start] {
        // The copy is taken before the new test begins, because TestResultScreen draws it as the
        // previous chart. Without an earlier test there is nothing to copy.
        if (Zentavio::userData.testRunCnt > 0)
            prevTestedUnitTestVosArr = RadarChart::savedResults();
        leaveAfterBounce(start, GameEvent::SHOW_TEST_INSTRUCTION);
    });
}

} // namespace zentavio
