/*
 * Holds the whole navigation graph as a table, plus the reset of what the screens keep in static
 * members. Each entry gives a screen's name and pairs of an event and the screen it leads to.
 */
#include "game/screens/ScreenMap.h"

#include "game/screens/BoosterSelectScreen.h"
#include "game/screens/FieldSelectScreen.h"
#include "game/screens/FreeCoinsScreen.h"
#include "game/screens/GameSelectScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MiniGameScreen.h"
#include "game/screens/TestInstructionScreen.h"
#include "game/screens/TestMainScreen.h"
#include "game/screens/TestResultScreen.h"
#include "game/screens/TitleScreen.h"

namespace zentavio {

// On "main", for instance, "trainingMode" leads to "fieldSelect". A target may be named before its
// own registration, as "main" is by "title", but it must be spelled exactly like a name registered
// here.
void addScreens(ScreenNavigator& navigator) {
    navigator.addScreen<TitleScreen>("title", {{"complete", "main"}});
    navigator.addScreen<MainScreen>(
        "main", {{"trainingMode", "fieldSelect"}, {"testMain", "testMain"}, {"freeCoins", "freeCoins"}});
    navigator.addScreen<TestMainScreen>("testMain",
                                        {{"testInstruction", "testInstruction"}, {"complete", "main"}});
    // A test goes straight to the game, while the same event on "gameSelect" passes through
    // "boosterScreen" first.
    navigator.addScreen<TestInstructionScreen>("testInstruction",
                                               {{"miniGameSelected", "miniGame"}, {"complete", "testMain"}});
    navigator.addScreen<TestResultScreen>("testResult", {{"complete", "main"}});
    navigator.addScreen<FieldSelectScreen>(
        "fieldSelect", {{"fieldSelected", "gameSelect"}, {"testMain", "testMain"}, {"complete", "main"}});
    navigator.addScreen<GameSelectScreen>(
        "gameSelect", {{"miniGameSelected", "boosterScreen"}, {"complete", "fieldSelect"}});
    navigator.addScreen<BoosterSelectScreen>("boosterScreen",
                                             {{"startGame", "miniGame"}, {"complete", "gameSelect"}});
    // "unitTestComplete" closes the loop of a test: it returns to the instructions, where the next
    // game is drawn.
    navigator.addScreen<MiniGameScreen>("miniGame", {{"complete", "gameSelect"},
                                                     {"goHome", "main"},
                                                     {"otherGames", "fieldSelect"},
                                                     {"unitTestComplete", "testInstruction"},
                                                     {"testResult", "testResult"}});
    navigator.addScreen<FreeCoinsScreen>("freeCoins", {{"complete", "main"}});
}

// Static members outlive the screens that use them, so a new screen alone would not clear them.
// With the index at 0, a test begins at the first field again.
void resetScreens() {
    MiniGameScreen::reset();
    MenuScreen::reset();
    TestInstructionScreen::toTestFiedInex = 0;
    TestMainScreen::prevTestedUnitTestVosArr.clear();
}

} // namespace zentavio
