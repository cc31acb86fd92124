/*
 * Pictures the screens for choosing fields and games, the boosters and the brain test. Most shots
 * start from the same invented save, which has a result for every field, and some set the app's
 * static state directly before entering a screen that shows it.
 */
#include "game/Config.h"
#include "game/Main.h"
#include "game/comps/common/RadarChart.h"
#include "game/screens/TestInstructionScreen.h"
#include "game/screens/TestMainScreen.h"
#include "shots/Studio.h"

namespace support {
namespace {

UserData tested() {
    UserData save{.userName = "Mina", .level = 7, .coins = 1250, .testRunCnt = 2, .boosterTime = 3};
    int score = 58'000;
    // Each score is made from the one before and stays between 18,000 and 62,999. The first is
    // (58,000 + 23,000) % 45,000 + 18,000 = 54,000, the next 50,000, so the fields differ and the
    // pictures are the same in every run.
    for (const std::string_view field : FIELD_IDS)
        save.testResultOf(field) = UnitTestVO{std::string{field}, score = (score + 23'000) % 45'000 + 18'000};
    save.calculationArr = {{false, "speedCalculation", "", 45'000, 2}};
    return save;
}

void shootSelection(Studio& studio) {
    studio.start().goTo("fieldSelect").wait(3s);
    studio.shoot("select_fieldFirst");
    Player& player = studio.start(tested()).goTo("fieldSelect").wait(3s);
    studio.shoot("select_field");
    for (const Catalogue::Field& field : Config::instructionXML.languages.at(Zentavio::userData.language)) {
        // The field has to be chosen before the screen is entered, as no field button is tapped
        // here.
        Config::sltField = field.id;
        player.goTo("gameSelect");
        for (const Catalogue::Game& game : field.games) {
            player.tap(game.name).wait(1s);
            studio.shoot("select_" + game.id);
        }
    }
    player.tap(Point{350, 510}).wait(1s);
    studio.shoot("select_unlock");
}

void shootBoosters(Studio& studio) {
    Player& player =
        studio.start(tested()).selectGame("speedCalculation").goTo("boosterScreen").tap(BOOSTER_TIME);
    studio.shoot("boosters");
    player.tap(BOOSTER_COMBO).wait(1s);
    studio.shoot("boosters_purchase");
    player.tap("+ 5").wait(1s);
    studio.shoot("boosters_confirm");
    player.goTo("boosterScreen").tap("frame043").wait(1.2s);
    studio.shoot("boosters_lottery");
    player.tap("frame043").wait(4.5s);
    studio.shoot("boosters_prize");
}

void shootBrainTest(Studio& studio) {
    Player& player = studio.start(tested()).goTo("testMain").wait(2.9s);
    studio.shoot("brainTest_intro");
    TestInstructionScreen::toTestFiedInex = 2;
    player.tap("btnStart").wait(1s);
    studio.shoot("brainTest_step");
    // Turns the order of the earlier results round before the result screen is opened.
    std::ranges::reverse(TestMainScreen::prevTestedUnitTestVosArr);
    player.goTo("testResult").wait(12s);
    studio.shoot("brainTest_previous");
    player.tap("btnBlue").wait(3s);
    studio.shoot("brainTest_analysing");
    // The fixed wait comes first because the condition is also true before the typing sound has
    // begun.
    player.wait(3s).waitUntil([] { return !Main::sfxManager.soundIsPlaying("typing"); });
    studio.shoot("brainTest_result");
}

const bool REGISTERED = registerScene("select", shootSelection) && registerScene("boosters", shootBoosters) &&
                        registerScene("brainTest", shootBrainTest);

} // namespace
} // namespace support
