/*
 * Runs the whole app on fake devices and checks start-up, viewport, background behaviour, quitting
 * and repeatable chance. Most tests change the device or the stored data first, then drive the app
 * through Player, and read the result from the fakes, the global user data or the screen. Where
 * the start itself is under test, the player is created with NotStarted, so that the device can be
 * prepared before the app sees it.
 */
#include "engine/Runtime.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/SplashScreen.h"
#include "game/gameDatas/UserDataJson.h"
#include "support/Bot.h"

#include <gmock/gmock.h>

#include <regex>

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartUp, AFirstRunSavesTheFirstGamesInTheDeviceLanguage) {
    struct Case {
        std::string locale, language, firstName, font;
    };
    // Japanese has no texts of its own here, so it falls back to English and the font that goes
    // with it.
    for (const Case& each :
         {Case{"ko-KR", "ko", "스피드 계산", "Basic"}, Case{"ja-JP", "en", "Speed Calculation", "Verdana"}}) {
        Player player{Player::NotStarted{}, {.locale = each.locale}};
        UserData saved = player.startApp().saved();
        EXPECT_EQ(saved.language, each.language);
        EXPECT_EQ(Config::defaultFontFamily, each.font);
        EXPECT_THAT(saved.calculationArr, ElementsAre(MiniGameVO{false, "speedCalculation", each.firstName}));
        std::vector<std::string> ids;
        for (const std::string_view field : FIELD_IDS)
            for (const MiniGameVO& game : saved.gamesOf(field))
                ids.push_back(game.id);
        // A new record holds one game for each field, in the order of FIELD_IDS.
        EXPECT_THAT(
            ids, ElementsAre("speedCalculation", "laneLine", "blindedPicture", "samePicture", "memoryCards"));
        EXPECT_EQ(player.device.rating.launches, 1);
    }
}

TEST(StartUp, TheOsNameComesFromItsFirstLetter) {
    // L, i and W are what decides: any system starting with neither of the last two is not covered
    // here.
    for (const auto& [os, name] : {std::pair{"Linux", "android"}, {"iPhone OS", "iOS"}, {"Windows", "pc"}}) {
        const Player player{UserData{}, {.os = os}};
        EXPECT_EQ(Config::osName, name);
    }
}

TEST(StartUp, AMissingCatalogueIsNamedAndEndsTheProgramWithAnError) {
    Player player{Player::NotStarted{}};
    player.expectsWarnings = true;
    player.device.files.missing = {"instruction.xml"};
    player.startApp().step(2).pressBack();
    EXPECT_EQ(player.device.system.exitCode, 1);
    EXPECT_THAT(player.device.system.warnings, ElementsAre(HasSubstr("instruction.xml")));
    // Without a catalogue no record may be written, or an incomplete one could replace the
    // player's progress.
    EXPECT_TRUE(player.device.store.written.empty());
}

TEST(StartUp, ACatalogueOfOtherGamesThanOursIsAnErrorThatNamesTheGameAndCostsNoUnlock) {
    // Matches the whole opening tag, so an empty replacement removes the game and "$&$&" lists it
    // twice.
    const std::string coinQuiz = R"(<game [^>]*id="coinQuiz"[^>]*>)";
    const struct {
        std::string pattern, replacement, fault;
    } CASES[]{
        {coinQuiz, "", R"(lacks the game "coinQuiz" of "calculation")"},
        {coinQuiz, "$&$&", R"(lists the game "coinQuiz" twice)"},
        {"coinQuiz", "chess", R"(has "chess" in "calculation")"},
        {R"(id="coinQuiz"([\s\S]*?)id="blockCounting")", R"(id="blockCounting"$1id="coinQuiz")",
         R"(lists the game "blockCounting" where "coinQuiz" belongs)"},
        {R"(name="en")", R"(name="fr")", R"(its "en" part does not list the five fields)"},
        {"</data>", "", "instruction.xml is malformed ("},
    };
    for (const auto& [pattern, replacement, fault] : CASES) {
        Player player{veteran()};
        player.expectsWarnings = true;
        TestFiles& files = player.device.files;
        const std::string path = "/assets/instruction.xml";
        files.replaced[path] = std::regex_replace(files.read(path).value(), std::regex{pattern}, replacement);
        // Forgets what the first, healthy start wrote, so that the last check sees only writes
        // made with the faulty catalogue.
        player.device.store.written.clear();
        EXPECT_EQ(player.restartApp().device.system.exitCode, 1) << pattern << " as " << replacement;
        EXPECT_THAT(player.device.system.warnings,
                    ElementsAre(AllOf(HasSubstr("instruction.xml is malformed"), HasSubstr(fault))));
        // Quitting is included, since it is one more occasion to save: the unlocked games must
        // survive a bad catalogue.
        EXPECT_TRUE(player.quitApp().device.store.written.empty());
    }
}

TEST(StartUp, TheSplashShowsTheLogoForASecondAndThePercentageUntilAllIsLoaded) {
    Player player{Player::NotStarted{}};
    // Creates the app directly instead of through startApp(), so that the loads are still pending
    // and one can be held back.
    player.app.emplace(player.device.services);
    auto& pending = player.device.system.pending;
    std::vector held(pending.end() - 1, pending.end()); // the last shared file is slow
    pending.pop_back();
    EXPECT_TRUE(player.step(2).sees("makerLogo"));
    EXPECT_FALSE(player.wait(1s).sees("makerLogo"));
    Zentavio::globalSignal.send(GameEvent::LOADING, 0.999);
    // 0.999 shows as 99%, not 100%: the percentage is cut, not rounded, and never claims to be
    // done early.
    EXPECT_TRUE(player.sees("99%") && player.sees("splash_en"));
    pending = held;
    player.step();
    EXPECT_EQ(find<SplashScreen>(), nullptr);
}

TEST(Viewport, FollowsTheSavedScreenModeFromTheTitleOnAndThenTheWindow) {
    Player player{Player::NotStarted{}};
    player.device.store.documents[{SharedObject::NAME, platform::Store::Copy::Current}] =
        toJson({.screenType = "directScreen"});
    player.device.screen.pixels = {1080, 1920};
    EXPECT_EQ(player.startApp().screenId(), "title");
    // The width sets the scale: 1080 / 640 = 1.6875, and 1136 * 1.6875 = 1917. The 3 pixels left
    // of 1920 are split into 1.5 above and below.
    EXPECT_EQ(runtime().viewport(), (Rect{0, 1.5F, 1080, 1917}));
    EXPECT_DOUBLE_EQ(Config::scaleRatioX, 1.688);
    // 1920 / 1136 = 1.6901..., rounded to thousandths; the two ratios differ although the viewport
    // keeps its proportions.
    EXPECT_DOUBLE_EQ(Config::scaleRatioY, 1.69);
    player.device.screen.pixels = {1200, 1136};
    player.app->onResize();
    // Now the height is the tighter side, with a scale of 1, so (1200 - 640) / 2 = 280 pixels stay
    // free on the left and right.
    EXPECT_EQ(runtime().viewport(), (Rect{280, 0, 640, 1136}));
    Zentavio::globalSignal.send(GameEvent::CHANGE_SCREEN_MODE, Config::SCREEN_FULL);
    EXPECT_EQ(runtime().viewport(), (Rect{0, 0, 1200, 1136}));
}

TEST(Lifecycle, ElevenMinutesAwaySignOutAndQuit) {
    Player player;
    player.device.games.signedIn = true;
    // The absences do not add up: this one is under the limit, and the next is measured from its
    // own beginning.
    EXPECT_FALSE(player.leaveFor(10min + 59s).hasQuit());
    EXPECT_TRUE(player.leaveFor(11min).hasQuit());
    EXPECT_FALSE(player.device.games.signedIn);
}

TEST(Lifecycle, TheTimeAwayIsNotTheCalendarsWhenItIsSet) {
    const struct {
        std::chrono::milliseconds absence, clockSet;
        bool quits;
    } CASES[]{{1min, 11min, false}, {11min, -1h, true}};
    // The first case would quit and the second would not if the calendar clock, moved during the
    // absence, were used to measure it.
    for (const auto& [absence, clockSet, quits] : CASES)
        EXPECT_EQ(Player{}.leaveFor(absence, clockSet).hasQuit(), quits) << absence;
}

TEST(Lifecycle, TheBackgroundSilencesMusicAndEffectsExceptOnIos) {
    for (const auto& [os, volume] : {std::pair{"Linux", 0.0F}, {"iPhone OS", 1.0F}}) {
        Player player{{.isBGMMuted = true}, {.os = os}};
        const FakeAudio& audio = player.device.audio;
        Main::bgmManager.playSound("mainBGM", 1, 100);
        Main::sfxManager.playSound("clockTic", 1, 100);
        Main::narrationManager.playSound("wow", 1, 100);
        player.app->onDeactivate();
        EXPECT_EQ(player.app->frameRate(), 2);
        EXPECT_EQ(audio.volumeOf("clockTic"), volume);
        // Narration keeps its volume in the background on both systems; only the effects differ.
        EXPECT_EQ(audio.volumeOf("wow"), 1);
        player.app->onActivate();
        player.step(); // which tells the app that it is back
        EXPECT_EQ(player.app->frameRate(), 60);
        EXPECT_EQ(audio.volumeOf("clockTic"), 1);
        // Coming back must not undo the player's own choice: music muted in the settings stays
        // silent.
        EXPECT_EQ(audio.volumeOf("mainBGM"), 0);
    }
}

TEST(Lifecycle, TheExitDialogQuitsOnlyWhenConfirmed) {
    Player player;
    Zentavio::showExitMessage();
    EXPECT_FALSE(player.step().tap("취소").hasQuit());
    Zentavio::showExitMessage();
    EXPECT_TRUE(player.step().tap("종료하기").hasQuit());
}

TEST(Chance, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Player player{UserData{}, {.seed = seed}};
        Bot::forCurrentGame(player.startGame("speedCalculation"))->answerRight(12);
        // All texts on the screen stand for the state of the game after twelve answers.
        return textsIn();
    };
    EXPECT_EQ(play(5), play(5));
    // Without this, a game that ignored its seed would pass the check above.
    EXPECT_NE(play(5), play(6));
}

} // namespace
} // namespace support
