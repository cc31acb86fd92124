/*
 * Plays rounds through a simulated player and checks what the games share: scoring, combo and
 * fever, the clock, boosters, pausing, pooled effects, and the result that is saved, shown and
 * reported. The fixture's start() opens speedCalculation and makes a bot for that game; tests
 * answer through the bot, or write score, clock and combo directly to get next to a limit. Much of
 * the state they read is static in MiniGameBase or Zentavio and so outlives a single game.
 */
#include "game/Config.h"
#include "game/comps/common/GameResult.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/PausePanel.h"
#include "game/controls/ButtonWood.h"
#include "game/screens/TestInstructionScreen.h"
#include "support/Bot.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The frame that all games share, played with speed calculation.
class Round : public testing::Test {
protected:
    // Each call opens a new game and replaces the bot, which was made for the game before. A test
    // that restarts from the pause panel has to fetch its own.
    void start(const std::string& mode = Zentavio::TRAINING_MODE) {
        bot = Bot::forCurrentGame(player.startGame("speedCalculation", mode));
    }
    int score() const { return player.game().scoreBoard->score; }
    // Hands out the timer's own counter, so tests can write to it too. The reference belongs to
    // the current game and must not be kept across start().
    int& clock() const { return player.game().gameTimer->crtTime; }
    /// Lets the time run out on this score.
    void finishWith(int points) {
        player.game().scoreBoard->score = points;
        clock() = 1;
        // One second is left on the clock; the rest of the wait carries the game past its end, so
        // callers find the result already saved.
        player.wait(3.5s);
    }
    // Goes into a static list that a game reads when it starts, so call this before start().
    void arm(const std::string& name, double ratio) {
        MiniGameBase::inUseBoosterVOs.push_back({.name = name, .isActive = true, .boostRatio = ratio});
    }
    int played(const std::string& sound) const { return player.device.audio.timesPlayed(sound); }
    float volume(const std::string& sound) const { return player.device.audio.volumeOf(sound); }

    // Nine tics at level 7 are one short of a level: the next finished training game makes it
    // level 8 with 0 tics.
    Player player{{.level = 7,
                   .levelUpTic = 9,
                   .language = "en",
                   .boosterTime = 2,
                   .boosterCombo = 2,
                   .boosterScore = 2}};
    std::unique_ptr<Bot> bot;
};

TEST_F(Round, TheSeventhAnswerInARowStartsFeverWhichPaysForSpeed) {
    start();
    bot->answerRight(6);
    // Answer n pays n × 50, so six pay 50 × (1 + 2 + 3 + 4 + 5 + 6) = 1050.
    EXPECT_EQ(score(), 1050);
    EXPECT_FALSE(MiniGameBase::isFeverMode);
    bot->answerRight();
    EXPECT_EQ(score(), 1050 + 350 + 3600);
    // The handler is called directly to hit this exact tic. The eighth answer earns 8 × 50 = 400
    // and only 60 for speed, against 3600 for the seventh.
    player.waitUntil([] { return MiniGameBase::comboTic == 59; }).game().rightAnswerHandler(false);
    EXPECT_EQ(score(), 5000 + 460);
    EXPECT_EQ(player.game().scoreBoard->round, 9);
    EXPECT_EQ(played("match6") + played("impact") + played("fever"), 1 + 2 + 1);

    // The miss ends both fever and combo, so the next answer pays 50 like the very first.
    bot->answerWrong();
    EXPECT_FALSE(MiniGameBase::isFeverMode);
    bot->answerRight();
    EXPECT_EQ(score(), 5460 + 50);
}

TEST_F(Round, TheComboEndsOnItsHundredAndEightyFirstOpenFrame) {
    start();
    bot->answerRight();
    // The wait ends on the first open frame and 179 steps lead to the 180th, where the combo still
    // stands. One more step clears it.
    player.waitUntil([] { return !MiniGameBase::isValidating; }).step(179);
    EXPECT_EQ(player.game().comboCnt, 1);
    EXPECT_EQ(player.step().game().comboCnt, 0);
}

TEST_F(Round, TheFeverSignEndsAboveTheComboCountAndTheBoards) {
    start();
    bot->answerRight(7);
    // y grows downwards, so the sign's bottom must not be larger than the top of the combo count.
    const Rect sign = findLabelled("fever", &player.wait(0.5s).game())->stageBounds();
    EXPECT_LE(sign.bottom(), findLabelled("combo")->stageBounds().y);
}

TEST_F(Round, TheGaugeFillsWithTheComboDrainsInItsWindowAndHoldsThroughAVerdict) {
    // A missing bar counts as width 0, so the last expectation accepts an empty gauge as well as
    // one that has been taken away.
    const auto gauge = [] {
        const Node* bar = findLabelled("gagebar");
        return bar ? bar->width() : 0;
    };
    // Compares the width right after the answers with the width when the verdict ends, within 12
    // pixels, then gives the bar a quarter of a second before measuring again.
    const auto gaugeAfter = [&](int answers) {
        bot->answerRight(answers);
        const float held = gauge();
        player.waitUntil([] { return !MiniGameBase::isValidating; });
        EXPECT_NEAR(gauge(), held, 12);
        player.wait(0.25s);
        return gauge();
    };
    start();
    // Seven answers fill the 564 pixels: three give 564 × 3 / 7, about 242, and an eighth adds
    // nothing.
    EXPECT_NEAR(gaugeAfter(3), 564 * 3 / 7.0, 4);
    EXPECT_NEAR(gaugeAfter(4), 564, 4);
    EXPECT_NEAR(gaugeAfter(1), 564, 4);
    player.wait(1.5s);
    EXPECT_NEAR(gauge(), (564 + 20) / 2.0, 4);
    bot->answerWrong();
    player.wait(1s);
    EXPECT_EQ(gauge(), 0);
}

TEST_F(Round, TheScoreStopsAtTwoHundredMillion) {
    start();
    // Ten points short of the limit. An answer pays at least 50, so without the limit the total
    // would pass 200,000,000.
    player.game().scoreBoard->score = 199'999'990;
    bot->answerRight();
    EXPECT_TRUE(player.sees("200,000,000"));
}

TEST_F(Round, LongCombosAreCheered) {
    start();
    bot->thinkingTime = 0s;
    bot->answerRight(13);
    const auto cheers = [this] { return played("yeha") + played("yaho") + played("wow"); };
    EXPECT_EQ(cheers(), 0);
    // Another 34 answers take the same combo to 47. The plays of three sounds are added up, so the
    // test does not depend on which of them is heard.
    bot->answerRight(47 - 13);
    EXPECT_EQ(cheers(), 5);
    EXPECT_EQ(played("nice") + played("awsome") + played("amazing"), 3);
}

TEST_F(Round, ATimeBonusNeedsTrainingAndFewerThanThirtySeconds) {
    for (const auto& [mode, before, after] : {std::tuple{Zentavio::TRAINING_MODE, 29, 39},
                                              {Zentavio::TRAINING_MODE, 30, 30},
                                              {Zentavio::TEST_MODE, 29, 29}}) {
        start(mode);
        // The handler makes this the fifteenth answer of the combo. Only the first row gains 10
        // seconds: 30 is already too much, and a brain test gains nothing.
        player.game().comboCnt = 14;
        clock() = before;
        player.game().rightAnswerHandler();
        EXPECT_EQ(clock(), after);
    }
}

// Among these cases connectingBlocks pays at combo 20 with 29 seconds left but not with 30.
// blindedPicture pays at combo 10 with 40 and with 41 seconds, yet announces only the first.
TEST(PartialStep, EarnsATimeBonusInFeverByItsGamesOwnRule) {
    constexpr auto TRAINING = Zentavio::TRAINING_MODE, BRAIN_TEST = Zentavio::TEST_MODE;
    const struct {
        std::string game, mode;
        bool isInFever;
        int combo, before, after; // the combo that the step makes, and the clock
        int announced;
    } CASES[]{
        {"connectingBlocks", TRAINING, true, 20, 29, 39, 1},
        {"connectingBlocks", TRAINING, true, 20, 30, 30, 0},
        {"connectingBlocks", TRAINING, true, 10, 29, 29, 0},
        {"connectingBlocks", TRAINING, false, 20, 29, 29, 0},
        {"connectingBlocks", BRAIN_TEST, true, 20, 29, 29, 0},
        {"blindedPicture", TRAINING, true, 10, 40, 50, 1},
        {"blindedPicture", TRAINING, true, 10, 41, 51, 0},
        {"blindedPicture", TRAINING, true, 15, 29, 29, 0},
        {"blindedPicture", TRAINING, false, 10, 29, 29, 0},
        {"blindedPicture", BRAIN_TEST, true, 10, 29, 29, 0},
    };
    for (const auto& each : CASES) {
        SCOPED_TRACE(testing::Message() << "case " << &each - CASES);
        Player player;
        const auto bot = Bot::forCurrentGame(player.startGame(each.game, each.mode));
        bot->thinkingTime = 0s;
        bot->answerRight(6); // into fever, and to questions of several steps
        if (!each.isInFever)
            bot->answerWrong();

        // A reference, because the lambdas below must see the running clock as it changes.
        int& clock = player.game().gameTimer->crtTime;
        clock = each.before + 1;
        player.waitUntil([&] { return clock == each.before; }); // so that no tick comes before the step
        player.game().comboCnt = each.combo - 1;
        // The clock may tick while the bot finishes the question, so the highest value seen on a
        // frame is compared: 29 + 10 counts as 39 even if less is left at the end.
        int highest = 0;
        player.onFrame = [&] { highest = std::max(highest, clock); };
        bot->answerRight();
        EXPECT_EQ(highest, each.after);
        EXPECT_EQ(player.device.audio.timesPlayed("timeBonus"), each.announced);
    }
}

TEST_F(Round, ATimeBonusEndsTheHurryUpAndShowsAtTheNextTick) {
    start();
    // The clock falls to 9, where the ticking is heard. Adding 10 silences it at once, but the
    // display keeps 9 until the next tick turns 19 into 18. Eight seconds later it is down to 10
    // and the second hurry-up has sounded.
    clock() = 11;
    player.wait(2s);
    EXPECT_EQ(volume("clockTic"), 1);
    player.game().gameTimer->addTime(10);
    EXPECT_EQ(volume("clockTic"), 0);
    EXPECT_THAT(textsIn(player.game().gameTimer), ElementsAre("9"));
    EXPECT_THAT(textsIn(player.wait(1s).game().gameTimer), ElementsAre("18"));
    player.wait(8s);
    EXPECT_EQ(played("hurryUp"), 2);
}

TEST_F(Round, BoostersApplyUntilAGameThatScoredIsLeft) {
    arm(BOOSTER_TIME, 1.25);
    arm(BOOSTER_COMBO, 1.5);
    arm(BOOSTER_SCORE, 1.2);
    // A brain test that scored comes first: it uses up no booster, and neither does the training
    // game that is then left with 0 points.
    start(Zentavio::TEST_MODE);
    bot->answerRight();
    start();
    player.tap("pause").tap(GameEvent::RESTART_GAME).waitForPlay();
    // 60 seconds × 1.25 = 75, 180 frames × 1.5 = 270, and 50 points × 1.2 = 60.
    EXPECT_EQ(std::tuple(clock(), MiniGameBase::comboDuration, MiniGameBase::scorePerAnswer),
              std::tuple(75, 270, 60));
    EXPECT_EQ(player.saved().boosterTime, 2);

    // The restart opened another game, so a new bot is needed. One right answer is enough for the
    // next restart to charge one booster of each kind and to begin with the plain 60 seconds.
    Bot::forCurrentGame(player)->answerRight();
    player.tap("pause").tap(GameEvent::RESTART_GAME).waitForPlay();
    EXPECT_EQ(clock(), 60);
    const UserData saved = player.saved();
    EXPECT_EQ(std::tuple(saved.boosterTime, saved.boosterCombo, saved.boosterScore), std::tuple(1, 1, 1));
}

TEST_F(Round, APauseHoldsTheClockTheSoundAndTheVerdictUnderWay) {
    start();
    bot->answerRight();
    const int seconds = clock();
    // Leaving the app while the panel is open must not add a second panel, and none of the time
    // away may reach the clock.
    player.tap("pause").wait(5s).leaveFor(1min);
    EXPECT_EQ(findAll<PausePanel>().size(), 1U);
    EXPECT_EQ(clock(), seconds);
    EXPECT_EQ(volume("miniGameBGM"), 0);

    player.tap(GameEvent::RESUME_GAME);
    EXPECT_EQ(volume("miniGameBGM"), 0.7F);
    // The pause used up none of the verdict. It ends in the 0.4 seconds of play that follow, and a
    // second pause does not bring it back.
    EXPECT_TRUE(MiniGameBase::isValidating);
    player.wait(0.4s).tap("pause").leaveFor(1s).tap(GameEvent::RESUME_GAME);
    EXPECT_FALSE(MiniGameBase::isValidating);
    EXPECT_EQ(player.pressBack().screenId(), "miniGame");
}

TEST_F(Round, TheClickThatBringsTheWindowBackPressesNothingThatTheReturnOpens) {
    start();
    player.leaveFor(1s);
    // The button's place is taken from the first panel, because the second one is clicked at the
    // very moment it opens.
    const Point home = Player::centerOf(*findLabelled(GameEvent::GO_HOME, find<PausePanel>()));
    player.tap(GameEvent::RESUME_GAME).wait(1s).app->onDeactivate();
    player.app->onActivate(); // and the click that did it follows at once
    player.tap(home).wait(1s);
    EXPECT_EQ(player.screenId(), "miniGame");
    EXPECT_NE(find<PausePanel>(), nullptr);
}

TEST_F(Round, ComingBackDuringTheCountdownNeitherPausesNorLeavesItMute) {
    player.openGame("speedCalculation").leaveFor(5s).waitForPlay();
    EXPECT_EQ(find<PausePanel>(), nullptr);
    EXPECT_EQ(volume("miniGameBGM"), 0.7F);
}

TEST_F(Round, ATouchThatOutlastsTheClockIsNotJudged) {
    start();
    clock() = 1;
    // The finger goes down with one second left and comes up after the end. The signal that
    // follows is a right answer sent just as late.
    player.press(Player::centerOf(*find<ButtonWood>())).wait(1.1s).release();
    player.game().signal.send(GameEvent::RIGHT_ANSWER);
    player.wait(5s);
    EXPECT_EQ(std::tuple(score(), clock(), played("wrong")), std::tuple(0, 0, 0));
    EXPECT_THAT(textsIn(find<GameResult>()), testing::Contains(testing::HasSubstr("- PCA : 0%")));
}

TEST_F(Round, BurstsOfAGameThatIsLeftGoBackToThePool) {
    start();
    // One more than can be shown: the sixteenth burst adds no sprite.
    for (int i = 0; i < 16; ++i)
        MiniGameBase::playPang(player.game(), {}, 2);
    EXPECT_EQ(findAll<PangEffectMC>().size(), 15U);
    start();
    // The count is read first, since getSprite() takes a sprite out. Its scale must be 1 again
    // although the bursts were played with 2.
    EXPECT_EQ(MiniGameBase::pangEffectPool->freeCount(), 15);
    EXPECT_EQ(MiniGameBase::pangEffectPool->getSprite()->scaleX, 1);
}

TEST(Earnings, FollowTheScoreAndTheLevel) {
    struct Case {
        int score, level, total, coins, stars;
    };
    // The total is the score plus one percent per level, rounded: 50 at level 1 is 50.5 and gives
    // 51. The coins fit one per 3000 of the total, rounded down, with at most 50: 70,700 gives 23,
    // and 220,000 gives 50 rather than 73.
    for (const Case& each : {Case{10'000, 5, 10'500, 3, 1}, Case{70'000, 1, 70'700, 23, 3},
                             Case{200'000, 10, 220'000, 50, 3}, Case{0, 9, 0, 0, 1}, Case{50, 1, 51, 0, 1}}) {
        const Earnings earned = Earnings::of(each.score, each.level);
        EXPECT_EQ(std::tuple(earned.total, earned.coins, earned.stars),
                  std::tuple(each.total, each.coins, each.stars));
    }
    // One right and seven wrong answers are 1 of 8, or 12.5%, which rounds up to 13.
    EXPECT_EQ(correctAnswerRate(1, 7), 13);
}

TEST_F(Round, TheResultIsSavedAtOnceAndThenCountedUp) {
    start();
    bot->answerRight(3);
    bot->answerWrong();
    // At level 7 the 49,000 points grow by 3430 to 52,430, which is worth 17 coins. The tenth tic
    // lifts the level and the count starts again at 0.
    finishWith(49'000);
    const UserData saved = player.saved();
    EXPECT_EQ(std::tuple(saved.coins, saved.level, saved.levelUpTic, saved.isLevelUped, saved.overalScore),
              std::tuple(17, 8, 0, true, 52'430));
    EXPECT_EQ(saved.calculationArr[0].stars, 2);
    EXPECT_THAT(player.device.games.scores, IsEmpty()) << "a guest reports nothing";

    player.wait(7s);
    EXPECT_THAT(
        textsIn(find<GameResult>()),
        ElementsAre(
            "52,430", "52,430", "x17",
            "- Right Answers : 3\n- Wrong Answers : 1\n- PCA : 75%\n- Level Reward(8%) : 3430 Points"));
    EXPECT_EQ(std::ranges::count(picturesIn(), "star"), 2);
    EXPECT_TRUE(player.sees("ic_best"));
    // The second tap comes right after the restart and must not lead home: a new game with 0
    // points and 60 seconds follows.
    player.tap(GameEvent::RESTART_GAME).tap(GameEvent::GO_HOME).wait(1s).waitForPlay();
    EXPECT_EQ(std::tuple(score(), clock()), std::tuple(0, 60));
}

TEST_F(Round, ATotalThatOnlyEqualsTheBestIsNoNewBest) {
    // At level 7, with stars that this total would not give; and a fresh record.
    const struct { int best, stars, points; } CASES[]{{10'700, 3, 10'000}, {0, 0, 0}};
    for (const auto& [best, stars, points] : CASES) {
        MiniGameVO& record = Zentavio::userData.calculationArr[0];
        record.highScore = best;
        record.stars = stars;
        start();
        // Set only after start(), as no game opens offline. A new best would bring up a message
        // here, so the missing panel shows that the equal total did not count as one.
        player.device.system.isOnline = false;
        finishWith(points);
        player.wait(7s);
        const MiniGameVO kept = player.saved().calculationArr[0];
        EXPECT_EQ(std::tuple(kept.highScore, kept.stars), std::tuple(best, stars)) << points;
        EXPECT_FALSE(player.sees("ic_best")) << points;
        EXPECT_EQ(find<MessagePanel>(), nullptr) << points;
        player.device.system.isOnline = true;
    }
}

TEST_F(Round, OnlyAFieldsBestIsReportedAndTheLevelStopsAtAHundred) {
    UserData& data = Zentavio::userData;
    data.userName = "Mina";
    data.level = 100;
    data.calculationArr.push_back({.id = "coinQuiz", .highScore = 5000});
    data.memoryArr[0].highScore = 100;
    for (const int points : {2000, 1000, 3000, 3000}) {
        start();
        finishWith(points);
    }
    // Level 100 doubles the points. 4000 and 2000 stay below coinQuiz's 5000 in the same field,
    // the first 6000 is reported, and the second only equals it. The overall score adds the best
    // of each field: 6000 + 100.
    EXPECT_THAT(player.device.games.scores,
                ElementsAre(Pair(Config::LB_calculation, 6000), Pair(Config::LB_overal, 6100)));
    player.restartApp();
    // Read back after a restart: four games took the tics from 9 to 13, but the level did not
    // move.
    EXPECT_EQ(std::tuple(Zentavio::userData.level, Zentavio::userData.levelUpTic), std::tuple(100, 13));
}

TEST_F(Round, ANewBestWhileOfflineIsSavedBeforeTheMessage) {
    Zentavio::userData.userName = "Mina";
    start();
    player.device.system.isOnline = false;
    finishWith(10'000);
    // Read before the message is answered, because OK quits the app.
    EXPECT_EQ(player.saved().calculationArr[0].highScore, 10'700);
    EXPECT_THAT(player.device.games.scores, IsEmpty());
    EXPECT_TRUE(player.wait(1s).tap("OK").wait(0.5s).hasQuit());
}

TEST(RoundElsewhere, IsReportedByCategoryOnIosAndNotAtAllOnAPc) {
    for (const auto& [os, reported] :
         {std::pair{"iPhone OS", Scores{{"calculation", 51}, {"overal", 51}}}, {"Windows", {}}}) {
        Player player{{.userName = "Mina"}, {.os = os, .hasEveryService = true}};
        player.startGame("speedCalculation").game().gameTimer->crtTime = 2;
        Bot::forCurrentGame(player)->playRound();
        EXPECT_EQ(player.device.categoryScores.scores, reported);
        EXPECT_THAT(player.device.games.scores, IsEmpty());
    }
}

TEST_F(Round, ABrainTestGameStoresItsResultAndPaysNothing) {
    for (const int points : {900, 400}) {
        // Finishing a game moves this index on, so it is put back to let both rounds count for the
        // first field.
        TestInstructionScreen::toTestFiedInex = 0;
        start(Zentavio::TEST_MODE);
        finishWith(points);
        EXPECT_EQ(player.screenId(), "testInstruction");
        // The points are stored without the level's percent, and the later 400 replaces the 900.
        // Only the 900 is reported, and the save holds no score yet.
        EXPECT_EQ(Zentavio::userData.calculationScore, (UnitTestVO{"calculation", points}));
    }
    EXPECT_THAT(player.device.games.scores, ElementsAre(Pair(Config::LB_calculation, 900)));
    EXPECT_EQ(Zentavio::userData.levelUpTic, 9);
    EXPECT_FALSE(player.saved().calculationScore);

    start(Zentavio::TEST_MODE);
    EXPECT_EQ(player.tap("pause").tap(GameEvent::OTHER_GAMES).screenId(), "miniGame");
    EXPECT_EQ(player.tap(GameEvent::GO_HOME).screenId(), "main");
    EXPECT_EQ(TestInstructionScreen::toTestFiedInex, 1);
}

TEST_F(Round, AGameThatCannotLoadSaysSoAndSpendsNoBooster) {
    arm(BOOSTER_TIME, 1.25);
    // Set by hand, so that the count of 2 has to hold even with this flag already up.
    MiniGameBase::isBoosterConsumed = true;
    player.expectsWarnings = true;
    player.device.files.missing = {"speedCalculation.png"};
    EXPECT_TRUE(player.openGame("speedCalculation").wait(1s).sees("The game could not be loaded."));
    EXPECT_EQ(player.tap("OK").wait(0.5s).screenId(), "main");
    EXPECT_EQ(Zentavio::userData.boosterTime, 2);
}

TEST_F(Round, NoGameIsMadeOffline) {
    // OK quits the app here, whereas after a failed load it leads to the main screen.
    player.device.system.isOnline = false;
    player.openGame("speedCalculation").wait(1s);
    EXPECT_EQ(find<MiniGameBase>(), nullptr);
    EXPECT_TRUE(player.tap("OK").wait(0.5s).hasQuit());
}

} // namespace
} // namespace support
