/*
 * Takes the brain test from its intro through five games to the result screen, and checks the
 * spoken analysis, the chart, the saved scores and dates, and how an interrupted test goes on.
 * takeTest() sets the score of each game and cuts its clock short instead of playing it. The
 * result screen shows its lines one after another, so the helpers wait for a line or picture to
 * appear. The last test checks the chart's geometry without a player.
 */
#include "engine/display/Shapes.h"
#include "game/Config.h"
#include "game/comps/common/RadarChart.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::ElementsAre;

/// From the intro to the result screen, with these scores in the order of the fields.
void takeTest(Player& player, const std::array<int, 5>& scores) {
    player.goTo("testMain").tap("btnStart").wait(0.5s);
    for (std::size_t field = 0; field < scores.size(); ++field) {
        // Each finished field is ticked, so the number of ticks equals the index of the field
        // about to be played.
        ASSERT_EQ(std::ranges::count(picturesIn(), "checked"), field);
        player.tap(std::string{FIELD_IDS[field]} + "_en").waitForPlay();
        player.game().scoreBoard->score = scores[field];
        // Leaves one second, so the game ends by itself and stores the score just written.
        player.game().gameTimer->crtTime = 1;
        player.waitUntil([&] { return player.screenId() != "miniGame"; });
    }
}

void expectLine(Player& player, const std::string& line) {
    player.waitUntil([&] { return player.sees(line); }, 30s);
}

/// Waits for the offer of the result, and tells whether the lines before it spoke of a grey chart.
bool speaksOfAGreyChart(Player& player) {
    bool hasSpoken = false;
    player.waitUntil([&] {
        // Remembers the line once seen, because it may be gone by the time the finger appears.
        hasSpoken = hasSpoken || player.sees("The grey chart, currently shown, is the previous test result");
        return player.sees("finger_00");
    });
    return hasSpoken;
}

std::vector<Color> polygonColors() {
    std::vector<Color> colors;
    for (const Polygon* polygon : findAll<Polygon>())
        colors.push_back(polygon->tint);
    return colors;
}

TEST(BrainTest, RunsToItsChartAndThreeLinesAndASecondShowsTheFirstInGrey) {
    Player player;
    // The two scores of 900 give the two strong fields of the analysis and the 100 gives the weak
    // one. The last value, 700, is the one for memory.
    takeTest(player, {500, 900, 900, 100, 700});
    EXPECT_EQ(player.saved().testRunCnt, 1);
    EXPECT_EQ(player.saved().memoryScore.value().score, 700);
    // There is no earlier result yet, so no chart may be drawn before the result is asked for.
    EXPECT_THAT(polygonColors(), ElementsAre());
    EXPECT_FALSE(speaksOfAGreyChart(player));
    player.tap("View Result");
    expectLine(player, "Guest are good at the analysis ability to simplify complex phenomenon to find and "
                       "the ability to research various targets through logical deduction.");
    expectLine(player, "But preception area is weak.");
    expectLine(player, "Improve the perception ability to receive visual information and process it.");
    // Restarting speaks the analysis again from the same result.
    expectLine(player.tap("btnRestart"), "But preception area is weak.");
    EXPECT_EQ(player.pressBack().screenId(), "main");

    // The restart makes the first result come from the save, from where it must return as the grey
    // chart.
    takeTest(player.restartApp(), {1, 2, 3, 4, 5});
    EXPECT_TRUE(speaksOfAGreyChart(player));
    player.tap("View Result").wait(6s);
    EXPECT_THAT(polygonColors(), ElementsAre(0xFF00FF, 0x808080));
}

TEST(BrainTest, TheAnalysisSpeaksKoreanToo) {
    UserData save = veteran();
    // Memory and logic are raised to be the two strongest and analysis is lowered to be the
    // weakest, so the three lines are fixed whatever order the fields have.
    save.memoryScore.value().score = 50'000;
    save.logicScore.value().score = 40'000;
    save.analysisScore.value().score = 100;
    Player player{save};
    player.goTo("testResult").waitUntil([&] { return player.sees("finger_00"); }).tap("진단결과 보기");
    expectLine(player, "Guest님은 이전의 정보나 경험을 다시 생각해내는 \"기억능력\"과 "
                       "논리적인 추론을 통해 여러 대상을 탐구하는 \"논리력\"이 뛰어나군요.");
    expectLine(player, "하지만 분석능력은 다른 분야에 비해 조금 떨어지는 편입니다.");
    expectLine(player, "복잡한 현상을 단순화하는 \"분석능력\"을 키워보세요.");
}

TEST(BrainTest, LeftFromThePausePanelItGoesOnAtTheSameField) {
    Player player;
    player.goTo("testMain").tap("btnStart").wait(0.5s).tap("calculation_en").waitForPlay();
    player.game().gameTimer->crtTime = 1;
    player.waitUntil([&] { return player.screenId() != "miniGame"; });
    // Logic is left before it ends, so it gets no tick and is the field to go on with; calculation
    // keeps its tick.
    ASSERT_EQ(player.tap("logic_en").waitForPlay().tap("pause").tap("goHome").screenId(), "main");
    player.tap("test_en").wait(0.5s).tap("btnStart").wait(0.5s);
    EXPECT_EQ(Config::sltField, "logic");
    EXPECT_EQ(std::ranges::count(picturesIn(), "checked"), 1);
}

// In milliseconds: 24 × 60 × 60 × 1000.
constexpr Date DAY = 86'400'000;
const std::string USUAL_LINE = "Check your brain development status periodically.";

TEST(BrainTest, TheIntroCountsWholeDaysButNoneInTheFuture) {
    for (const auto& [ago, line] :
         {std::pair<Date, std::string>{DAY, "Guest’s last brain evaluation is 1 days ago."},
          {DAY - 60'000, USUAL_LINE},
          {-3 * DAY, USUAL_LINE}}) {
        // A negative age puts the last test in the future. The age is measured from a fresh
        // FakeSystem, so its clock has to start at the same time as the player's. One minute short
        // of a day counts as no day.
        Player player{{.testRunCnt = 1, .lastTestDate = FakeSystem{}.now() - ago, .language = "en"}};
        EXPECT_TRUE(player.goTo("testMain").wait(2.7s).sees(line)) << ago;
    }
}

TEST(BrainTest, SavesItsDateSoThatTheNextIntroCountsNoDays) {
    Player player{{.testRunCnt = 1, .lastTestDate = FakeSystem{}.now() - 3 * DAY, .language = "en"}};
    takeTest(player, {1, 2, 3, 4, 5});
    // The old date was three days back. The usual line after a restart shows that the new date
    // reached the save.
    EXPECT_TRUE(player.restartApp().goTo("testMain").wait(2.7s).sees(USUAL_LINE));
}

TEST(BrainTest, AMissingAnalysisFileIsNamedAndBackStillWorks) {
    Player player{veteran()};
    player.expectsWarnings = true;
    player.device.files.missing = {"testResult_ko.xml"};
    player.goTo("testResult")
        .waitUntil([&] { return player.sees("finger_00"); })
        .tap("진단결과 보기")
        .wait(10s);
    // Exactly one warning, which has to name the file; the missing analysis must not keep the back
    // button from working.
    EXPECT_THAT(player.device.system.warnings, ElementsAre(testing::HasSubstr("testResult_ko.xml")));
    EXPECT_EQ(player.tap("btnBack").wait(0.5s).screenId(), "main");
}

TEST(RadarChart, AxesAreScaledByTheTopScoreOrTheStandard) {
    const auto lengths = [](const std::vector<int>& scores) {
        std::vector<UnitTestVO> results(scores.size());
        std::ranges::transform(scores, results.begin(), [](int score) { return UnitTestVO{.score = score}; });
        std::vector<long> found;
        // The lengths come out already cut to whole numbers, so lround only removes floating-point
        // noise: a quarter of 159 is 39.75 and gives 39.
        for (const Point corner : RadarChart::cornersOf(results))
            found.push_back(std::lround(corner.length()));
        return found;
    };
    EXPECT_THAT(lengths({60'000, 30'000, 0, 15'000, 45'000}), ElementsAre(159, 79, 0, 39, 119));
    // A top score of 90,000 becomes the full length itself, so 45,000 is half of it and gives 79,
    // as 30,000 does above.
    EXPECT_THAT(lengths({90'000, 45'000, 0, 0, 0}), ElementsAre(159, 79, 0, 0, 0));
    // Four results are one axis short, and no corners are returned.
    EXPECT_THAT(lengths({1, 2, 3, 4}), ElementsAre());
}

} // namespace
} // namespace support
