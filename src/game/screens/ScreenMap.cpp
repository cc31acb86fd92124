#include "game/screens/ScreenMap.h"

#include "game/screens/MiniGameScreen.h"
#include "game/screens/TestInstructionScreen.h"

namespace zentavio {

void addScreens(ScreenNavigator& navigator) {
    navigator.addScreen<MiniGameScreen>("miniGame", {{"complete", "gameSelect"},
                                                     {"goHome", "main"},
                                                     {"otherGames", "fieldSelect"},
                                                     {"unitTestComplete", "testInstruction"},
                                                     {"testResult", "testResult"}});
}

void resetScreens() {
    MiniGameScreen::reset();
    TestInstructionScreen::toTestFiedInex = 0;
}

} // namespace zentavio
