#pragma once

#include "game/comps/common/menus/FieldRing.h"
#include "game/comps/common/menus/SpeechBubble.h"
#include "game/gameDatas/TestAnalyzer.h"
#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The end of the brain test: the previous chart, then on request the new one and its analysis.
class TestResultScreen : public MenuScreen {
public:
    TestResultScreen();

private:
    // The steps, in their order.
    void offerResult(Button& button);
    void analyze();
    void offerReplay();

    SpeechBubble& bubble = addAt<SpeechBubble>({10, 150});
    FieldRing& ring = addAt<FieldRing>({320, 672});
    TestAnalyzer analyzer{*this};
};

} // namespace zentavio
