/*
 * Walks a simulated player through the title, the main menu, the settings and the free coins
 * screen, and checks what follows. A test builds a Player from a save and a set of device traits,
 * adjusts the fake device where needed, and then chains taps, waits and absences, since those
 * calls give the player back. Results are read from three places: the live Zentavio::userData, the
 * stored save through saved(), and what the fake services under player.device have recorded. A
 * fake has to be set up before the step that consults it, and a wait left out between two taps is
 * often the very point of the test.
 */
#include "engine/Runtime.h"
#include "game/Config.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/menus/LevelUpPanel.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A save that is past the first sign-in: the title then offers touch_en, and the ranking treats
// the player as no guest.
const UserData REGISTERED{.userName = "Jun", .language = "en", .isAuthedForLeaderBoard = true};

TEST(Title, TheFirstSignInSavesTheNameAndUploadsTheScoresSoFar) {
    // One record of 700 is the whole history, so the overall board and the logic board must both
    // receive 700.
    Player player{{.language = "en", .logicArr = {{.id = "laneLine", .highScore = 700}}},
                  {.locale = "en-GB"}};
    EXPECT_EQ(player.tap("login_android").step().screenId(), "main");
    // The country is the region part of the device's locale, so "en-GB" is saved as "GB".
    EXPECT_EQ(std::tuple(player.saved().userName, player.saved().countryCode), std::tuple("Mina", "GB"));
    EXPECT_THAT(player.device.games.scores,
                ElementsAre(Pair(Config::LB_overal, 700), Pair(Config::LB_logic, 700)));

    // The second start finds the account signed out and renamed. Were the first sign-in repeated,
    // the name would turn into "Other" or the count of uploaded scores would rise above two.
    player.device.games.signedIn = false;
    player.device.games.name = "Other";
    EXPECT_EQ(player.restartApp().tap("touch_en").step().screenId(), "main");
    EXPECT_EQ(Zentavio::userData.userName, "Mina");
    EXPECT_EQ(player.device.games.scores.size(), 2U);
}

TEST(Title, OnlyTheListedPlayersAreGrantedCoins) {
    // The second id is the first without its last digit, so a comparison that accepts a mere
    // prefix would fail here.
    for (const auto& [id, coins] : {std::pair{"665219047781356902471", 10000}, {"66521904778135690247", 0}}) {
        Player player{REGISTERED};
        player.device.games.id = id;
        player.tap("touch_en").step();
        EXPECT_EQ(Zentavio::userData.coins, coins);
    }
}

TEST(Title, AFailedSignInLeadsToTheGuestsWay) {
    Player player{REGISTERED};
    player.device.games.acceptsSignIn = false;
    // The refused sign-in ends in a message. Once that is confirmed, the title has swapped
    // touch_en for the guest button.
    player.tap("touch_en").step(2).tap("확인");
    EXPECT_FALSE(player.sees("touch_en"));
    // The guest button asks first: NO stays on the title, and the question can be opened again for
    // the OK.
    EXPECT_EQ(player.tap("guest").tap("NO").wait(0.5s).screenId(), "title");
    EXPECT_EQ(player.tap("guest").tap("OK").wait(0.5s).screenId(), "main");
}

TEST(Title, EachOsHasItsOwnWayIn) {
    EXPECT_EQ(Player(REGISTERED, {.os = "iPhone OS"}).tap("touch_en").screenId(), "main");
    EXPECT_TRUE(Player(UserData{}, {.os = "Windows"}).tap("login_pc").sees("로그인에러"));
    for (const std::string screen : {"title", "main"}) {
        EXPECT_TRUE(Player().goTo(screen).pressBack().sees("앱종료")) << screen;
        // Back asks about quitting on the default device, on both screens, while the same press on
        // Windows brings no such question.
        EXPECT_FALSE(Player(UserData{}, {.os = "Windows"}).goTo(screen).pressBack().sees("앱종료")) << screen;
    }
}

TEST(Title, OfflineThereIsOnlyTheMessage) {
    Player player{REGISTERED, {.isOnline = false}};
    EXPECT_FALSE(player.sees("touch_en") || player.sees("guest"));
    // The country code is stored even without a connection, so it cannot depend on an online
    // service.
    EXPECT_TRUE(player.saved().countryCode);
    EXPECT_TRUE(player.tap("OK").wait(0.5s).hasQuit());
}

TEST(MainMenu, RankingGoesByTheOsAndIsClosedToGuests) {
    const auto openRanking = [](Player& player) { player.goTo("main").tap("ranking").wait(0.5s); };
    // Two separate reasons to be turned away: a guest on a system that has a ranking, and a
    // registered player on Windows. Every service is present, so a missing one cannot be the
    // cause.
    for (const auto& [save, os] : {std::pair{UserData{}, "Linux"}, {REGISTERED, "Windows"}}) {
        Player player{save, {.os = os, .hasEveryService = true}};
        openRanking(player);
        EXPECT_NE(find<MessagePanel>(), nullptr);
    }
    for (const std::string os : {"Linux", "iPhone OS"}) {
        Player player{REGISTERED, {.os = os, .hasEveryService = true}};
        openRanking(player);
        // Exactly one of the two ranking services opens per system: games on Linux, categoryScores
        // on iPhone OS.
        EXPECT_EQ(player.device.games.shown.size(), os == "Linux" ? 1U : 0U);
        EXPECT_EQ(player.device.categoryScores.shown.size(), os == "Linux" ? 0U : 1U);
        EXPECT_EQ(player.sees("freeCoins_en"), os == "Linux");
    }
}

TEST(MainMenu, TheFirstTapWinsAndTheMusicIsNotRestarted) {
    Player player{REGISTERED};
    // The second tap comes with no wait after the first, while the change of screen is already
    // under way, and must not redirect it.
    EXPECT_EQ(player.goTo("main").tap("freeCoins_en").tap("test_en").wait(1s).screenId(), "freeCoins");
    EXPECT_EQ(player.tap("btnBack").wait(0.5s).screenId(), "main");
    // One start is counted over both visits to the menu, so the music has to run on through the
    // free coins screen.
    EXPECT_EQ(player.device.audio.timesPlayed("mainBGM"), 1);
}

TEST(MainMenu, ALevelUpIsAnnouncedOnceAndClosesWithTheScreen) {
    Player player{{.level = 37, .isLevelUped = true, .language = "en"}};
    EXPECT_TRUE(player.goTo("main").sees("Point Bonus 37% increased."));
    // The flag is cleared in the stored save while the panel is still open, so quitting now does
    // not bring the announcement back.
    EXPECT_FALSE(player.saved().isLevelUped);
    // The panel's own button is tapped while the screen is already changing, so two ways of
    // closing it meet. Neither may hinder the change or leave a panel behind for the return.
    player.tap("freeCoins_en").tap("okBtn").wait(1s);
    EXPECT_EQ(player.screenId(), "freeCoins");
    player.pressBack();
    EXPECT_EQ(find<LevelUpPanel>(), nullptr);
}

TEST(MainMenu, AReviewPaysOnceAfterFifteenSecondsAndSurvivesQuittingAtTheThanks) {
    Player player;
    player.device.rating.conditionsAreMet = true;
    // An absence of 14.9 seconds is too short, and it uses up the attempt: the 20 seconds that
    // follow without a new tap on "Rate now" pay nothing either.
    player.goTo("main").tap("Rate now").leaveFor(14'900ms).leaveFor(20s);
    EXPECT_EQ(Zentavio::userData.coins, 0);
    // The app restarts before the thanks are confirmed, so the 200 coins must have been saved on
    // the return and not by the button of the message.
    player.goTo("main").tap("Rate now").leaveFor(15s).restartApp();
    EXPECT_EQ(player.saved().coins, 200);
    EXPECT_FALSE(player.goTo("main").sees("Rate now"));
    // The review counts for the free coins screen too: its tile opens no store link any more.
    EXPECT_THAT(player.goTo("freeCoins").tap("rateApp_").device.sharing.links, IsEmpty());
}

TEST(MainMenu, AReviewCountsTheTimeAwayWhateverTheCalendarSays) {
    const struct {
        std::chrono::milliseconds absence, clockSet;
        // Moving the clock a minute ahead does not stretch 5 seconds into enough, and moving it
        // back an hour does not spoil a full 15 seconds.
        bool isPaid;
    } CASES[]{{5s, 1min, false}, {15s, -1h, true}};
    for (const auto& [absence, clockSet, isPaid] : CASES) {
        Player player;
        player.device.rating.conditionsAreMet = true;
        EXPECT_EQ(player.goTo("main").tap("Rate now").leaveFor(absence, clockSet).saved().hasRateApp, isPaid)
            << absence;
    }
}

TEST(MainMenu, TheThanksForAReviewWaitForAnotherMessage) {
    Player player;
    player.device.rating.conditionsAreMet = true;
    // The ranking answers a guest with a message, which is still open when the player returns from
    // the review.
    player.goTo("main").tap("Rate now").tap("ranking").leaveFor(15s).wait(1s);
    EXPECT_EQ(findAll<MessagePanel>().size(), 1U);
    // The coins are paid at the return, although the thanks are still queued behind the other
    // message.
    EXPECT_EQ(player.saved().coins, 200);
    EXPECT_TRUE(player.tap("O.K").wait(1s).sees("OK!"));
}

TEST(MainMenu, TheThanksForAReviewIsNotLostByLeavingTheMenu) {
    for (const bool isTapBeforeReturn : {false, true}) {
        // The level-up panel is pending as well, so the thanks have to hold their own against a
        // second panel and a change of screen.
        Player player{{.isLevelUped = true, .language = "en"}};
        player.device.rating.conditionsAreMet = true;
        player.goTo("main").tap("Rate now");
        // With true the menu is already being left when the app goes to the background; with false
        // it is left just after the return. The thanks must turn up on the next screen either way.
        if (isTapBeforeReturn)
            player.tap("freeCoins_en");
        player.leaveFor(16s);
        EXPECT_TRUE(player.tap("freeCoins_en")
                        .wait(1s)
                        .sees("Thank you for your review.\n200 coins have been given."))
            << isTapBeforeReturn;
        EXPECT_FALSE(player.tap("OK!").wait(1s).sees("Thank you")) << isTapBeforeReturn;
    }
}

TEST(MainMenu, AReviewIsAskedForOnIosButNeverOnAPc) {
    for (const auto& [os, isAsked] : {std::pair{"iPhone OS", true}, {"Windows", false}}) {
        // With every service present, only the system itself can make the difference.
        Player player{{.language = "en"}, {.os = os, .hasEveryService = true}};
        player.device.rating.conditionsAreMet = true;
        EXPECT_EQ(player.goTo("main").sees("Rate now"), isAsked) << os;
    }
}

TEST(Settings, ApplyAtOnceAndAreSavedAtClosing) {
    Player player;
    // The settings offer a screen mode only when the window's shape does not fit, so the window is
    // made too wide first. The app learns of the new size through onResize.
    player.device.screen.pixels = {1000, 1136};
    player.app->onResize();
    player.goTo("main").tap("setting").wait(1s).tap("koUnchecked").tap("music").tap("16to9Unchecked");
    EXPECT_EQ(player.device.audio.volumeOf("mainBGM"), 0);
    // Of the 1000 pixels across, the chosen mode uses 640, and it does so while the panel is still
    // open.
    EXPECT_EQ(runtime().viewport().width, 640);
    // The language is the exception: the menu behind the panel keeps its English labels until the
    // panel closes.
    EXPECT_TRUE(player.sees("test_en"));

    player.tap("closeBtn").wait(0.5s);
    EXPECT_TRUE(player.sees("test_ko") && player.sees("freeCoins_ko") && player.sees("Guest님"));
    const UserData saved = player.saved();
    EXPECT_EQ(std::tie(saved.language, saved.screenType, saved.isBGMMuted, saved.isSFXMuted),
              std::tuple("ko", "directScreen", true, false));
}

TEST(Settings, TheEffectsRowMutesEffectsAndNarrationButNotTheMusic) {
    Player player;
    const FakeAudio& audio = player.device.audio;
    // The row is a toggle, and the passes build on each other: the first mutes, its restart keeps
    // that, and the second turns the sound on again.
    for (const float volume : {0.0F, 1.0F}) {
        player.goTo("main").tap("setting").wait(1s).tap("sfx");
        EXPECT_EQ(std::pair(audio.volumeOf("cowbell"), audio.volumeOf("mainBGM")), std::pair(volume, 1.0F));
        EXPECT_EQ(player.tap("closeBtn").wait(0.5s).goTo("title").device.audio.volumeOf("title_en"), volume);
        player.restartApp();
        EXPECT_EQ(audio.volumeOf("title_en"), volume) << "after a restart";
    }
}

TEST(Settings, OfferNoScreenModeWhenTheShapeFits) {
    Player player;
    EXPECT_FALSE(player.goTo("main").tap("setting").wait(1s).sees("screen"));
}

TEST(FreeCoins, EachTileUsesItsOwnServiceAndPaysItsOwnReward) {
    using enum platform::Sharing::Service;
    const struct {
        std::string tile;
        std::optional<platform::Sharing::Service> service;
        UserData reward;
    } CASES[]{
        {"rateApp_", {}, {.coins = 200, .hasRateApp = true}},
        {"twitter_", Twitter, {.coins = 100, .hasSharedViaTwitter = true}},
        {"facebook_", Facebook, {.coins = 100, .hasSharedViaFacebook = true}},
        {"gPlus_", GooglePlus, {.coins = 100, .hasSharedViaGooglePlus = true}},
        {"sms_", Sms, {.coins = 50, .sharedViaSMS = 1}},
        {"mail_", Email, {.coins = 50, .sharedViaEMail = 1}},
    };
    // Narrows a save to the coins and the share marks, so that other fields changed on the way to
    // the screen do not disturb the comparison.
    const auto rewardsIn = [](const UserData& save) {
        return std::tuple(save.coins, save.hasRateApp, save.hasSharedViaTwitter, save.hasSharedViaFacebook,
                          save.hasSharedViaGooglePlus, save.sharedViaSMS, save.sharedViaEMail);
    };
    for (const auto& [tile, service, reward] : CASES) {
        // A new player for each tile keeps the rewards from adding up.
        Player player;
        EXPECT_EQ(rewardsIn(player.goTo("freeCoins").tap(tile).leaveFor(15s).saved()), rewardsIn(reward))
            << tile;
        const auto& shared = player.device.sharing.shared;
        // The review tile shares nothing, so an empty list stands for its missing service.
        EXPECT_EQ(shared.empty() ? std::nullopt : std::optional{shared.front().first}, service) << tile;
    }
}

TEST(FreeCoins, ReviewsAndInvitationsLeadToTheStoreOfTheOs) {
    for (const auto& [os, link] :
         {std::pair{"Linux", "https://example.org/google"}, {"iPhone OS", "https://example.org/ios"}}) {
        Player player{UserData{}, {.os = os}};
        const FakeSharing& sharing = player.goTo("freeCoins").tap("rateApp_").tap("mail_").device.sharing;
        EXPECT_EQ(player.device.rating.storeLink, link);
        EXPECT_THAT(sharing.links, ElementsAre("market://google"));
        // The first field of the invitation is left open; the second must end with the store link,
        // and the third is that link alone.
        EXPECT_THAT(sharing.shared.at(0).second,
                    testing::FieldsAre(testing::_, testing::EndsWith(link), link));
    }
}

TEST(FreeCoins, ARepeatableShareEndsAfterTheSixthAndTheBarCountsUp) {
    Player player{{.coins = 1200, .language = "en", .sharedViaSMS = 5}};
    // The first share is cut short at 14 seconds and does not count. Of the next two taps only the
    // later one is paid, which gives 1200 + 50 coins, a sixth SMS and no Twitter mark.
    player.goTo("freeCoins").tap("sms_").leaveFor(14s).tap("twitter_").tap("sms_").leaveFor(15s);
    // The bar keeps the old sum while the message is open and counts up after it is closed.
    EXPECT_TRUE(player.sees("Thank you.\n50 coins has been rewarded.") && player.sees("1,200"));
    const UserData saved = player.saved();
    EXPECT_EQ(std::tie(saved.coins, saved.sharedViaSMS, saved.hasSharedViaTwitter),
              std::tuple(1250, 6, false));
    EXPECT_TRUE(player.tap("OK!").wait(1.5s).sees("1,250"));
    // Three shares were opened before, and the tap after the sixth paid SMS adds no fourth.
    EXPECT_EQ(player.tap("sms_").device.sharing.shared.size(), 3U);
}

TEST(FreeCoins, AFailedShareIsNotPaidButDoesNotCancelALaterOne) {
    Player player;
    FakeSharing& sharing = player.device.sharing;
    sharing.failsAtOnce = true;
    EXPECT_TRUE(player.goTo("freeCoins").tap("rateApp_").sees("Can't run the app."));
    sharing.failsAtOnce = false;
    // A long absence after a failure pays nothing, because the failure has ended that attempt.
    player.leaveFor(20s).tap("O.K").wait(0.5s).tap("mail_");
    sharing.failLast();
    player.leaveFor(20s).tap("O.K").wait(0.5s).tap("twitter_");
    EXPECT_EQ(Zentavio::userData.coins, 0);

    // The callback is copied because the next share puts its own into failLast.
    const auto failTwitter = sharing.failLast;
    player.tap("facebook_");
    failTwitter();
    EXPECT_TRUE(player.sees("Can't run the app.")) << "an earlier share's failure is told as well";
    // The late Twitter failure leaves the Facebook attempt standing, which earns its 100 coins;
    // its thanks wait behind the error message.
    EXPECT_EQ(player.leaveFor(20s).saved().coins, 100);
    EXPECT_TRUE(player.tap("O.K").wait(0.5s).sees("Thank you.\n100 coins has been rewarded."));
}

TEST(FreeCoins, FailuresThatComeTogetherAreToldOnceAfterTheMessageThatIsOpen) {
    Player player;
    FakeSharing& sharing = player.device.sharing;
    player.goTo("freeCoins").tap("twitter_");
    const auto failTwitter = sharing.failLast;
    player.tap("facebook_").leaveFor(20s);
    // Both failures arrive while the thanks for Facebook are open. They may not stack: one error
    // message follows the thanks, and nothing follows that.
    failTwitter();
    sharing.failLast();
    EXPECT_THAT(findAll<MessagePanel>(), testing::SizeIs(1));
    EXPECT_TRUE(player.tap("OK!").wait(0.5s).sees("Can't run the app."));
    EXPECT_THAT(findAll<MessagePanel>(), testing::SizeIs(1));
    player.tap("O.K").wait(0.5s);
    EXPECT_THAT(findAll<MessagePanel>(), IsEmpty());
}

TEST(FreeCoins, TapsDoNothingOnAPc) {
    // The sharing service is there, so the tap has no effect because of the system and not for
    // want of a service.
    Player player{UserData{}, {.os = "Windows", .hasEveryService = true}};
    EXPECT_EQ(player.goTo("freeCoins").tap("sms_").leaveFor(20s).saved().coins, 0);
    EXPECT_THAT(player.device.sharing.shared, IsEmpty());
}

} // namespace
} // namespace support
