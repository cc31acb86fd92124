/*
 * Checks how shows of moles are made up and how catches, bombs and misses are judged in play. The
 * Moles fixture watches a show frame by frame and notes where moles and bombs come up, and the
 * tests then tap those places once the input is open. A tap takes effect in stages, first on the
 * score and later on the post and the verdict, so the waits between a tap and a check matter.
 */
#include "game/comps/catchingMoles/MoleHole.h"
#include "game/comps/catchingMoles/Post.h"
#include "game/comps/catchingMoles/Show.h"
#include "game/comps/common/BonusPointSP.h"
#include "game/comps/samePicture/PairDisplay.h"
#include "support/Bot.h"
#include "support/MemoryWatch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace support {
namespace {

using namespace catchingMoles;

TEST(MoleShow, GrowsWithTheLevelAndNeverHoldsMoreBombsThanMoles) {
    struct Case {
        int level;
        std::set<std::size_t> moles;
        long mostBombs;
        std::set<int> tracks;
    };
    Random random{1};
    for (const Case& wanted : {Case{1, {3}, 1, {1}},
                               {2, {4}, 2, {1}},
                               {3, {5}, 2, {1, 2}},
                               {6, {8}, 4, {1, 2}},
                               {7, {5, 6, 7, 8}, 4, {1, 2}}}) {
        Case seen{};
        for (int i = 0; i < 200; ++i) {
            const Show show = makeShow(wanted.level, random);
            std::set<int> holes;
            for (const Appearance& mole : show.order)
                holes.insert(mole.hole);
            const long bombs = std::ranges::count(show.order, true, &Appearance::hasBomb);
            // Bombs may take up at most half of the holes: one of three, two of five, four of
            // eight.
            ASSERT_LE(2 * bombs, std::ssize(holes));
            seen.moles.insert(holes.size());
            seen.mostBombs = std::max(seen.mostBombs, bombs);
            seen.tracks.insert(show.tracks);
        }
        // Equality also fails when a listed size or track count never turns up in the 200 shows.
        EXPECT_EQ(std::tie(seen.moles, seen.mostBombs, seen.tracks),
                  std::tie(wanted.moles, wanted.mostBombs, wanted.tracks));
    }
}

class Moles : public testing::Test {
protected:
    // The second wait ends as soon as isValidating is false, so the first one makes sure that a
    // show is up before the watching begins. The notes build up over the frames until the input
    // opens.
    MoleNotes watchShow() {
        MoleNotes notes;
        player.waitUntil([] { return find<PairDisplay>(); }).waitUntil([&notes] {
            notes.look();
            return !MiniGameBase::isValidating;
        });
        return notes;
    }
    static std::string post() { return textsIn(find<Post>()).front(); }
    int score() const { return player.game().scoreBoard->score; }

    // Must stay declared before bot, whose initializer starts the game on this player.
    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("catchingMoles"));
};

TEST_F(Moles, FivePopUpSinglyOrInTwosAtAnEvenPace) {
    bot->answerRight(10);
    const auto jumps = [this] { return player.device.audio.timesPlayed("jump"); };
    // Three frames last 50 ms at 60 frames a second. Rounding to that step absorbs small jitter:
    // 26 and 27 frames both give 450.
    const auto roughMilliseconds = [](int frames) { return 50 * std::lround(frames / 3.0); };
    std::set<std::vector<long>> rhythms; // the times of the jumps, and of the opening of the input
    for (int show = 0; show < 10; ++show) {
        const int earlier = jumps();
        player.waitUntil([&] { return jumps() > earlier; });
        std::vector<long> rhythm;
        int frames = 0;
        // resize adds the current time once for each jump heard since the last frame and leaves
        // earlier entries alone, so two moles in the same frame give two equal times.
        for (; MiniGameBase::isValidating; player.step(), ++frames)
            rhythm.resize(jumps() - earlier, roughMilliseconds(frames));
        rhythm.push_back(roughMilliseconds(frames));
        rhythms.insert(rhythm);
        for (const MoleHole* hole : findAll<MoleHole>()) // up to the first miss
            player.tap(*hole);
    }
    EXPECT_EQ(rhythms,
              (std::set<std::vector<long>>{{0, 450, 900, 1350, 1800, 2250}, {0, 0, 450, 450, 900, 1350}}));
}

TEST_F(Moles, ACatchScoresAtOnceAndCountsAMomentLater) {
    EXPECT_TRUE(player.wait(0.2s).sees("3 moles"));
    player.tap(MoleNotes{}.emptyHole()); // too early to be judged
    const std::vector<Point> moles = watchShow().moles;
    EXPECT_EQ(player.game().gameTimer->crtTime, 60);
    player.tap(moles[0]).tap(moles[0]);
    EXPECT_EQ(score(), 200);
    EXPECT_TRUE(player.sees("+200"));
    EXPECT_EQ(post(), std::to_string(moles.size()));
    player.wait(0.3s);
    EXPECT_EQ(post(), std::to_string(moles.size() - 1));
    for (const Point hole : moles)
        player.tap(hole);
    player.waitUntil(isMarkShowing, 0.4s);
    // With two moles this is 600: 200 for each catch, nothing for the repeated taps on the first
    // mole, and 200 more once the question is finished.
    EXPECT_EQ(score(), 200 * (std::ssize(moles) + 1));
    EXPECT_EQ(player.game().scoreBoard->round, 2);
}

TEST_F(Moles, EachCatchRestartsTheComboWindow) {
    bot->answerRight();
    for (const Point mole : watchShow().moles)
        player.wait(3s).tap(mole); // each within the window of four seconds, all of them past it
    player.waitUntil(isMarkShowing, 1s);
    EXPECT_EQ(player.game().comboCnt, 2);
}

TEST_F(Moles, ABombExplodesAndEndsTheQuestion) {
    MoleNotes notes = watchShow();
    // A tap on an empty hole fails the question and so brings on another show, until one has a
    // bomb.
    for (; notes.bombs.empty(); notes = watchShow())
        player.tap(notes.emptyHole());
    player.tap(notes.bombs[0]).tap(notes.moles[0]).wait(0.15s);
    EXPECT_TRUE(find<BombA>());
    EXPECT_EQ(post(), "0");
    EXPECT_TRUE(player.wait(0.3s).sees("wrong"));
    EXPECT_EQ(score(), 0);
}

TEST_F(Moles, AMissJustAfterTheLastCatchIsAWrongAnswerAfterTheRightOneAndOneShowFollows) {
    for (const int framesLater : {0, 10, 15}) {
        const MoleNotes notes = watchShow();
        // Level one fills three holes, so a second show running alongside this one could be told
        // by a higher count.
        EXPECT_EQ(notes.moles.size() + notes.bombs.size(), 3U);
        for (const Point hole : notes.moles)
            player.tap(hole);
        player.step(framesLater).tap(notes.emptyHole());
        player.waitUntil([this] { return player.sees("right"); }, 1s);
        player.waitUntil([this] { return player.sees("wrong"); }, 1s).wait(0.5s);
        EXPECT_EQ(player.game().comboCnt, 0);
    }
}

TEST_F(Moles, AMissJustAfterACatchLeavesThePostAtZero) {
    const MoleNotes notes = watchShow();
    player.tap(notes.moles[0]).tap(notes.emptyHole()).wait(1.5s);
    EXPECT_EQ(post(), "0");
}

TEST_F(Moles, EightQuickCatchesAllScoreThoughOnlySevenTextsFloat) {
    for (int answers = 0; answers < 25; ++answers)
        player.game().rightAnswerHandler(false); // up to the level of eight moles
    MoleNotes notes = watchShow();
    // A show may fill eight holes and still have bombs in some, so shows are missed on purpose
    // until eight moles can be caught.
    for (; notes.moles.size() < 8; notes = watchShow())
        player.tap(notes.emptyHole());
    const int before = score();
    for (const Point hole : notes.moles)
        player.tap(hole);
    // Read right after the taps, before the extra 200 for a finished question is added.
    EXPECT_EQ(score() - before, 8 * 200);
    EXPECT_EQ(findAll<BonusPointSP>().size(), 7U);
}

} // namespace
} // namespace support
