/*
 * Covers the way from the menus into a game: navigation, unlocking, boosters and the booster
 * lottery. The tests tap through the real screens and compare the labels on show with the live
 * save, the stored save and the values handed to MiniGameBase. The booster and lottery tests start
 * from openBoosters, which also works again after a restart, and read the counts on the tiles with
 * badgeOf. The lottery tests move the device's date or stop at chosen moments of the spin, so
 * their waits matter: a draw is still settling after two seconds and can be closed after a little
 * more than three.
 */
#include "game/Config.h"
#include "game/comps/common/NoticeBase.h"
#include "game/comps/common/boosters/BoosterItemToggleBase.h"
#include "game/comps/common/boosters/BoosterLottery.h"
#include "game/gameDatas/UserDataJson.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::ElementsAre;

// Selects a game first, since the booster screen lies behind the choice of a game, and returns the
// same player for chaining.
Player& openBoosters(Player& player) {
    return player.selectGame("speedCalculation").goTo("boosterScreen");
}

// The count is the second text inside the tile. An empty result means that no tile on the screen
// bears this name.
std::string badgeOf(const std::string& booster) {
    for (BoosterItemToggleBase* tile : findAll<BoosterItemToggleBase>())
        if (tile->name == booster)
            return textsIn(tile).at(1);
    return "";
}

TEST(Navigation, TapsLeadThroughTheMenusAndBack) {
    Player player;
    // Each entry is a label to tap and the screen expected five seconds later. Where the screen
    // stays the same, the tap opened a panel instead, as "guest" and "pause" do. Back from
    // testMain leads to main even when the player came through fieldSelect.
    const std::vector<std::pair<std::string, std::string>> walk{{"guest", "title"},
                                                                {"OK", "main"},
                                                                {"training_en", "fieldSelect"},
                                                                {"Evaluate\nyour brain", "testMain"},
                                                                {"btnStart", "testInstruction"},
                                                                {"btnBack", "testMain"},
                                                                {"btnBack", "main"},
                                                                {"test_en", "testMain"},
                                                                {"btnBack", "main"},
                                                                {"training_en", "fieldSelect"},
                                                                {"calculation_en", "gameSelect"},
                                                                {"O.K", "boosterScreen"},
                                                                {"btnBack", "gameSelect"},
                                                                {"btnBack", "fieldSelect"},
                                                                {"calculation_en", "gameSelect"},
                                                                {"O.K", "boosterScreen"},
                                                                {"btnStart", "miniGame"},
                                                                {"pause", "miniGame"},
                                                                {"otherGames", "fieldSelect"},
                                                                {"btnBack", "main"}};
    // Each step starts where the one before ended, so the first wrong screen stops the walk.
    for (const auto& [label, screen] : walk)
        ASSERT_EQ(player.tap(label).wait(5s).screenId(), screen) << label;
    EXPECT_EQ(player.device.audio.volumeOf("mainBGM"), 1);
    EXPECT_EQ(player.device.audio.volumeOf("miniGameBGM"), 0);
    // Two fields are tapped without a wait between them, and the first decides.
    EXPECT_EQ(player.goTo("fieldSelect").tap("logic_en").tap("memory_en").wait(1s).sees("▶LOGIC"), true);
}

TEST(Navigation, TheBackButtonLeavesSomeScreensOnAndroidOnly) {
    // The flag marks screens that the back button leaves on Linux but not on Windows; for the
    // others the previous screen is expected on both.
    for (const auto& [screen, previous, isAndroidOnly] : {std::tuple{"freeCoins", "main", false},
                                                          {"fieldSelect", "main", false},
                                                          {"testInstruction", "testMain", false},
                                                          {"testMain", "main", true},
                                                          {"gameSelect", "fieldSelect", true},
                                                          {"boosterScreen", "gameSelect", true}})
        for (const std::string os : {"Linux", "Windows"}) {
            Player player{veteran(), {.os = os}};
            EXPECT_EQ(player.selectGame("speedCalculation").goTo(screen).pressBack().screenId(),
                      isAndroidOnly && os != "Linux" ? screen : previous)
                << screen << " on " << os;
        }
}

TEST(Unlocking, CostsAThousandCoinsInOneSaveAndSurvivesARestart) {
    Player player{{.coins = 1000, .language = "en"}};
    // A locked game does not start with "O.K", so the player remains on the selection.
    player.goTo("fieldSelect").tap("calculation_en").wait(0.5s).tap("Coin Quiz").tap("O.K").wait(0.5s);
    ASSERT_EQ(player.screenId(), "gameSelect");
    player.tap("UNLOCK").wait(0.5s).tap("CANCEL").wait(0.5s);
    EXPECT_EQ(Zentavio::userData.coins, 1000);

    // Forgets the earlier writes so that the count below covers the purchase alone.
    player.device.store.written.clear();
    // The first UNLOCK opens the question and the second confirms it; the CANCEL right behind
    // comes too late to undo anything.
    player.tap("UNLOCK").wait(0.5s).tap("UNLOCK").tap("CANCEL").wait(0.5s);
    // Coins and unlocked game must go out in a single write, or quitting between two writes could
    // keep one without the other.
    EXPECT_EQ(player.device.store.written.size(), 1U);
    EXPECT_EQ(player.tap("O.K").wait(0.5s).screenId(), "boosterScreen");
    EXPECT_EQ(Config::sltGame, "coinQuiz");
    player.restartApp();
    EXPECT_EQ(Zentavio::userData.coins, 0);
    EXPECT_TRUE(Zentavio::userData.recordOf("calculation", "coinQuiz"));
}

TEST(Unlocking, IsRefusedOneCoinShortAndASwipeSelectsNothing) {
    Player player{{.coins = 999, .language = "en"}};
    // The drag starts on the entry itself, so a press that moves 60 units must not pass for a tap.
    player.goTo("fieldSelect").tap("calculation_en").wait(0.5s).swipe(*findLabelled("Coin Quiz"), {-60, 0});
    EXPECT_FALSE(player.wait(0.5s).sees("UNLOCK"));
    EXPECT_TRUE(player.tap("Coin Quiz").tap("UNLOCK").sees("Not enough coins."));
    EXPECT_EQ(find<NoticeBase>(), nullptr);
}

TEST(Boosters, ArmingReservesOneAndStartHandsThemOverInOrder) {
    Player player{{.language = "en", .boosterTime = 2, .boosterCombo = 1, .boosterScore = 1}};
    // The second tap on the combo booster disarms it. From 2, 1 and 1 in stock, the badges for
    // time, combo and score therefore show 2 - 1 = 1, 1 and 1 - 1 = 0.
    openBoosters(player).tap(BOOSTER_SCORE).tap(BOOSTER_COMBO).tap(BOOSTER_TIME).tap(BOOSTER_COMBO);
    EXPECT_EQ(badgeOf(BOOSTER_TIME) + badgeOf(BOOSTER_COMBO) + badgeOf(BOOSTER_SCORE), "110");
    player.tap("btnStart").waitForPlay();
    EXPECT_EQ(std::tuple(MiniGameBase::timeLimit, MiniGameBase::comboDuration, MiniGameBase::scorePerAnswer),
              std::tuple(75, 180, 60));
    // Both time boosters are still in the stored save after play has begun: arming lowers the
    // badge, not the saved stock.
    EXPECT_EQ(player.saved().boosterTime, 2);
}

TEST(Boosters, APackIsSoldOnlyForItsFullPrice) {
    // One coin less than the price of 675.
    Player player{{.coins = 674, .language = "en"}};
    EXPECT_TRUE(openBoosters(player).tap(BOOSTER_COMBO).tap("+ 5").sees("Not enough coins."));
    player.tap("OK").wait(0.5s).tap("closeBtn").wait(0.5s);
    // Turning the purchase down must not leave the booster armed without any stock.
    EXPECT_FALSE(player.sees("checked"));

    Zentavio::userData.coins = 675;
    EXPECT_TRUE(player.tap(BOOSTER_COMBO)
                    .tap("+ 5")
                    .sees("Would you like to buy 5 \"COMBO BOOSTER\"?\n675 coins will be deducted."));
    player.tap("BUY").wait(0.5s);
    // The pack brings five and one of them is armed at once, so the badge shows 4 while the save
    // holds 5.
    EXPECT_EQ(badgeOf(BOOSTER_COMBO), "4");
    EXPECT_TRUE(player.sees("checked"));
    EXPECT_EQ(std::tuple(player.restartApp().saved().coins, player.saved().boosterCombo), std::tuple(0, 5));
}

TEST(Lottery, PaysTheSegmentThatIsDrawnUnderThePointer) {
    // Several seeds bring the wheel to rest in different places.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Player player{{.language = "en"}, {.seed = seed}};
        // The close button is tapped while the wheel settles and has to be ignored, or the wheel
        // would be gone below.
        openBoosters(player).tap("Booster Lottery").wait(1s).tap("STOP").tap("closeBtn").wait(4s);
        BoosterLottery* wheel = find<BoosterLottery>();
        ASSERT_NE(wheel, nullptr) << "it cannot be closed while it settles";
        std::vector<std::string> under;
        for (const Image* segment : findAll<Image>(wheel)) {
            // Carries the pointer's tip into the segment's own coordinates, which takes out the
            // rotation of the wheel, and measures it from the segment's pivot.
            const Point fromTip = segment->stageToLocal(wheel->localToStage(BoosterLottery::POINTER_POINT)) -
                                  Point{segment->pivotX, segment->pivotY};
            // A segment covers the 30 degrees between its negative y axis and its negative x side.
            // A tip at (-10, -100) gives 0.1, below tan 30° of about 0.58, and lies inside; (-70,
            // -100) gives 0.7 and lies outside.
            const bool isInWedge = fromTip.x < 0 && fromTip.y < 0 && fromTip.x / fromTip.y < std::tan(PI / 6);
            // Other images in the wheel could meet the angle test as well, so only pictures listed
            // in BOOSTERS count.
            if (isInWedge && std::ranges::count(BoosterLottery::BOOSTERS, segment->texture().name(),
                                                &BoosterLottery::Kind::picture) > 0)
                under.push_back("booster" + segment->texture().name().substr(3));
        }
        ASSERT_THAT(under, ElementsAre(wheel->earnedBooster));
        // The win is stored before the player closes the panel.
        EXPECT_EQ(player.saved().stockOf(under[0]), 1);
        player.tap("CLOSE").wait(1s);
        EXPECT_EQ(badgeOf(under[0]), "1");
        EXPECT_FALSE(player.tap("Booster Lottery").sees("STOP"));
    }
}

TEST(Lottery, OpensAgainTwentyFourWholeHoursAfterAWin) {
    Player player;
    openBoosters(player).tap("Booster Lottery").tap("STOP").wait(4s).restartApp();
    // The steps are minutes and add up: -60, then 1439, then 1440. A date before the win does not
    // open the wheel, nor does one a minute short of 24 hours.
    for (const auto& [step, isOpen] : {std::pair{-60, false}, {24 * 60 + 59, false}, {1, true}}) {
        player.device.system.startDate += step * Date{60'000};
        EXPECT_EQ(openBoosters(player).tap("Booster Lottery").sees("STOP"), isOpen) << step;
    }
}

TEST(Lottery, AWinDatedLessThanADayAheadStillWaitsTwentyFourHoursFromItsDate) {
    constexpr Date HOUR = 3'600'000;
    for (const Date ahead : {2 * HOUR, 20 * HOUR}) {
        // The app must not run yet, because the save is placed in the store by hand before it is
        // read.
        Player player{Player::NotStarted{}};
        const Date win = player.device.system.now() + ahead;
        player.device.store.documents[{"UserData", platform::Store::Copy::Current}] =
            toJson({.language = "en", .boosterWinDate = win});
        // A day later, a win dated 2 hours ahead is only 22 hours old, and one dated 20 hours
        // ahead only 4, so both still wait.
        player.startApp().device.system.startDate += 24 * HOUR;
        EXPECT_FALSE(openBoosters(player).tap("Booster Lottery").sees("STOP")) << ahead;
        player.device.system.startDate = win + 24 * HOUR;
        EXPECT_TRUE(openBoosters(player).tap("Booster Lottery").sees("STOP")) << ahead;
    }
}

TEST(Lottery, TheBackButtonNeitherLosesASettlingDrawNorBuysAnother) {
    // Back is pressed once while the draw settles and once after it has ended; either way exactly
    // one booster is saved and the wheel stays closed.
    for (const Seconds settled : {2s, 4s}) {
        Player player;
        openBoosters(player).tap("Booster Lottery").wait(1s).tap("STOP").wait(settled).pressBack();
        const UserData saved = player.saved();
        EXPECT_EQ(saved.boosterTime + saved.boosterCombo + saved.boosterScore, 1);
        EXPECT_FALSE(openBoosters(player).tap("Booster Lottery").sees("STOP"));
    }
}

TEST(Lottery, CanBeClosedWhileTheWinIsShown) {
    Player player;
    // After 3.1 seconds the wheel has settled and the win is on show, so the close button works
    // again.
    openBoosters(player).tap("Booster Lottery").wait(1s).tap("STOP").wait(3.1s).tap("closeBtn").wait(1s);
    EXPECT_EQ(find<BoosterLottery>(), nullptr);
    EXPECT_TRUE(player.sees("+1"));
}

TEST(Lottery, ClosedBeforeItSpinsItStaysSilentAndAvailable) {
    Player player;
    openBoosters(player.goTo("main")).tap("Booster Lottery");
    EXPECT_EQ(player.device.audio.volumeOf("mainBGM"), 0);
    // Coming back to the app must not bring up the menu music while the wheel is open.
    EXPECT_EQ(player.leaveFor(1s).device.audio.volumeOf("mainBGM"), 0);
    // The STOP that follows the closing must not start a draw, play the wheel's sound or use up
    // the day's turn.
    player.tap("closeBtn").tap("STOP").wait(5s);
    EXPECT_EQ(player.device.audio.timesPlayed("fortuneWheel1"), 0);
    EXPECT_EQ(player.device.audio.volumeOf("mainBGM"), 1);
    EXPECT_TRUE(player.tap("Booster Lottery").sees("STOP"));
}

} // namespace
} // namespace support
