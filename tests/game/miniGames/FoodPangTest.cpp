/*
 * Plays the dessert game on boards laid out by hand and then on random ones. A test writes a board
 * as rows of characters, taps or swipes cells, and compares the score, the pieces in sight and the
 * engine's own board. Timing matters throughout: the engine is locked while a move resolves, and
 * pieces go on dropping for a moment after it is unlocked. The random test checks the same
 * agreement of view and engine over whole rounds.
 */
#include "game/Config.h"
#include "game/comps/common/GameResult.h"
#include "game/comps/foodPang/Banners.h"
#include "support/DessertBoard.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace foodPang;
using Rows = std::vector<std::string>;

// Starts games from written boards and offers the waits and lookups that the tests share.
class DessertPang : public testing::Test {
protected:
    // Each call starts a new game, so a test can use it several times and count the score from
    // zero.
    void start(const Rows& rows, const std::string& mode = Zentavio::TRAINING_MODE) {
        layOut(player.startGame("foodPang", mode), rows);
    }
    void tap(Cell cell) { player.tap(centerOf(cell)); }
    int score() const { return player.game().scoreBoard->score; }
    /// Waits for the next frame that scores.
    int nextPoints() {
        const int before = score();
        player.waitUntil([&] { return score() != before; }, 10s);
        return score() - before;
    }
    // The extra quarter of a second lets the last pieces finish dropping after the engine is
    // unlocked, so that the board in sight can be compared.
    void waitForRest() {
        player.waitUntil([] { return !dessertGame().engine.isLocked; }).wait(0.25s);
    }
    // Sets the clock to zero and sends the signal directly, so that time runs out at a chosen
    // moment of a move.
    void callTime() {
        player.game().gameTimer->crtTime = 0;
        player.game().signal.send(GameEvent::TIME_OVER);
    }
    /// Returns from the background into the pause panel, and resumes after a while in which nothing may
    /// score.
    void pauseAWhile() {
        player.leaveFor(1s);
        const int before = score();
        player.wait(4s);
        EXPECT_EQ(score(), before);
        EXPECT_FALSE(find<ReadyGo>() || find<GameResult>());
        player.tap(GameEvent::RESUME_GAME);
    }
    /// In reading order.
    static Cells cellsWhere(const std::function<bool(Gem&)>& test) {
        // The outer loop goes through the cells, so the result does not depend on the order in
        // which findAll returns the pieces and can be compared with a written list.
        Cells cells;
        for (const Cell cell : ALL_CELLS)
            for (Gem* gem : findAll<Gem>())
                if (gem->cell == cell && test(*gem))
                    cells.push_back(cell);
        return cells;
    }
    // A selected piece is recognised by the Quad among its children.
    static Cells shaded() {
        return cellsWhere([](Gem& gem) { return find<Quad>(&gem); });
    }
    // A piece that is part of a hint is recognised by the MovieClip among its children.
    static Cells hinted() {
        return cellsWhere([](Gem& gem) { return find<MovieClip>(&gem); });
    }

    Player player;
};

// The expected points fit 40 plus 10 for each piece, without the one that turns into the item.
// Four in a row give 40 + 3 * 10 = 70. Where two runs cross, the shared piece counts in both: two
// runs of three give 40 + (3 + 3 - 1) * 10 = 90.
TEST_F(DessertPang, AGroupMakesItsItemAndScoresByItsSize) {
    const struct {
        Rows rows; // the piece in the top row is swiped down
        int item, points, bonus;
    } CASES[]{
        {{"...0...", "..0.0.."}, NO_GEM, 70, 0},
        {{"...0...", ".00.0.."}, ITEM_WAVE_H, 70, 200},
        {{"...0...", ".......", "...0...", "...0...", "...0..."}, ITEM_WAVE_V, 70, 200},
        {{"...0...", ".00.00."}, ITEM_BOMB, 80, 900},
        {{"...0...", ".00....", "...0...", "...0..."}, ITEM_FIRE, 90, 1400},
        {{"...0...", ".00.0..", "...0...", "...0..."}, ITEM_HAMMER, 100, 2000},
    };
    for (const auto& [rows, item, points, bonus] : CASES) {
        SCOPED_TRACE(item);
        start(rows);
        swipeCell(player, {0, 3}, SWIPE_DOWN);
        EXPECT_EQ(nextPoints(), points);
        player.wait(0.25s);
        // The bonus for the item arrives after the points for the group, so the two are checked a
        // quarter of a second apart.
        EXPECT_EQ(score(), points + bonus);
        // The item lies where the swiped piece landed. A plain group of three leaves this cell
        // empty at that moment.
        EXPECT_EQ((boardInSight()[{1, 3}]), item);
    }
}

TEST_F(DessertPang, OneSwapResolvesBothItsGroupsWithTheirOwnBonuses) {
    // Swapping the two middle pieces makes four ones in the top row and five zeros below. The
    // first group scores on a base of 40 and the second on 80, each without its item piece: 40 +
    // 30 and 80 + 40.
    start({".1101..", ".00100."});
    tap({0, 3});
    tap({1, 3});
    EXPECT_EQ(nextPoints(), (40 + 30) + (80 + 40));
    EXPECT_EQ(nextPoints(), 200 + 900);
    EXPECT_TRUE(player.sees("+200") && player.sees("+900"));
}

TEST_F(DessertPang, TapsMoveTheSelectionAndASwapWithoutARunGoesBack) {
    start({}, Zentavio::TEST_MODE);
    // None of these cells is a direct neighbour of the one before: the second is two columns away
    // and the third is diagonal. So each tap moves the selection instead of swapping.
    for (const Cell cell : {Cell{3, 3}, Cell{3, 5}, Cell{4, 6}}) {
        tap(cell);
        EXPECT_EQ(shaded(), Cells{cell});
    }
    // A second tap on the selected piece clears the selection.
    tap({4, 6});
    EXPECT_TRUE(shaded().empty());
    // A swipe over the left edge has no partner to swap with, so the engine stays unlocked. The
    // piece is left selected, which is why the tap on {0, 1} below makes a swap.
    swipeCell(player, {0, 0}, SWIPE_LEFT);
    EXPECT_FALSE(dessertGame().engine.isLocked);

    player.game().comboCnt = 3;
    tap({0, 1});
    waitForRest();
    EXPECT_EQ(boardInSight(), boardOf({}));
    EXPECT_TRUE(shaded().empty());
    // The swap that went back leaves the combo alone, yet the test result counts it as one wrong
    // answer.
    EXPECT_EQ(player.game().comboCnt, 3);
    callTime();
    player.wait(2.3s);
    const auto& result = Zentavio::userData.testResultOf("logic");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->wrongAnsweres, 1);
}

// Each item that fires raises the base by 40: 40, 80, 120, 160. A wave hits seven cells for 70.
// The fire's 130 fits a row and a column of seven that share one cell, and its column reaches the
// last item in the top right corner.
TEST_F(DessertPang, ItemsThatAreHitFireInTurnAndOnceEach) {
    start({"......V", ".......", ".......", ".......", ".......", ".......", "H..H..F"});
    tap({6, 0});
    EXPECT_EQ(nextPoints(), 40 + 70);
    EXPECT_EQ(itemsOn(boardInSight()), (Cells{{0, 6}, {6, 3}, {6, 6}}));
    EXPECT_EQ(nextPoints(), 80 + 70); // which hits the fire a second time
    EXPECT_EQ(nextPoints(), 120 + 130);
    EXPECT_EQ(nextPoints(), 160 + 70);
    EXPECT_TRUE(itemsOn(dessertGame().engine.board()).empty());
}

TEST_F(DessertPang, TheHammerStrikesEveryPieceOfOneKindAfterHalfASecondAndClearsThemAfterOne) {
    start({"M0.1.0.", ".......", ".1.0.1."});
    // The board is copied before the tap, because the struck pieces are later compared by the kind
    // they had at the start.
    const Board board = boardInSight();
    const FakeAudio& audio = player.device.audio;
    tap({0, 0});
    player.wait(0.45s);
    EXPECT_EQ(audio.timesPlayed("hammer"), 0);

    player.wait(0.1s);
    Cells struck;
    for (const Cell cell : ALL_CELLS)
        for (const Hammer* hammer : findAll<Hammer>())
            if ((hammer->position() + Point{5, 65} - centerOf(cell)).length() < 1)
                struck.push_back(cell);
    ASSERT_FALSE(struck.empty());
    // The test does not fix which kind is struck. It takes the kind of the first struck cell and
    // expects exactly the cells of that kind, in reading order.
    EXPECT_EQ(struck, cellsWhere([&](Gem& gem) { return board[gem.cell] == board[struck.front()]; }));
    EXPECT_EQ(audio.timesPlayed("hammer"), std::ssize(struck));

    player.wait(0.4s);
    EXPECT_EQ(std::tuple(score(), findAll<PangEffectMC>().size()), std::tuple(0, 0U));
    player.wait(0.1s);
    // The hammer item counts as well: three struck pieces would give 40 + 10 * (3 + 1) = 80.
    EXPECT_EQ(score(), 40 + 10 * (std::ssize(struck) + 1));
    EXPECT_EQ(findAll<PangEffectMC>().size(), struck.size() + 1);
    EXPECT_FALSE(find<Hammer>() || audio.timesPlayed("thunder"));
}

TEST_F(DessertPang, AFallThatLinesPiecesUpGoesOnAsAChain) {
    // The swipe turns the bottom row from 0 0 1 0 1 into 0 0 0 1 1. When the zeros go, the one
    // above column 2 falls beside the other two and makes the second group, which scores on a base
    // of 80.
    start({".......", ".......", ".......", ".......", ".......", "..1....", "00101.."});
    swipeCell(player, {6, 3}, SWIPE_LEFT);
    EXPECT_EQ(nextPoints(), 40 + 30);
    EXPECT_EQ(nextPoints(), 80 + 30);
    waitForRest();
    EXPECT_TRUE(firstGroup(boardInSight()).empty());
}

TEST_F(DessertPang, TheHintComesAfterThreeIdleSecondsAndGoesAtATap) {
    start({"00.0..."});
    player.wait(2.7s);
    EXPECT_TRUE(hinted().empty());
    player.wait(0.1s);
    // The hint marks the two pieces that lie together and the one that would complete them by
    // moving left.
    EXPECT_EQ(hinted(), (Cells{{0, 0}, {0, 1}, {0, 3}}));
    tap({5, 5});
    EXPECT_TRUE(hinted().empty());
}

TEST_F(DessertPang, ABoardWithoutAMoveIsDealtAnewWhileTheClockWaitsEvenThroughAPause) {
    player.startGame("foodPang");
    // Firing the bomb brings random new pieces, and usually some move is left among them. The
    // board is laid out again until the refresh appears, at most 30 times.
    for (int tries = 0; !find<RefreshBoard>(); ++tries) { // the refill may bring a move
        ASSERT_LT(tries, 30);
        layOut(player, {"B......"});
        tap({0, 0});
        player.waitUntil([] { return find<RefreshBoard>() || !dessertGame().engine.isLocked; });
    }
    // Read while the refresh is showing. The value must be the same after the pause and nearly
    // three more seconds, and a tap in that time must select nothing.
    const int seconds = player.game().gameTimer->crtTime;
    pauseAWhile();
    player.wait(2.1s);
    tap({6, 6});
    EXPECT_TRUE(shaded().empty());
    player.wait(0.7s);
    EXPECT_EQ(player.game().gameTimer->crtTime, seconds);
    waitForRest();
    EXPECT_FALSE(findMoreMatches(boardInSight()).empty());
    player.wait(1s);
    EXPECT_LT(player.game().gameTimer->crtTime, seconds);
}

TEST_F(DessertPang, AQueuedSwipeIsDroppedByAnItemOrByTimeOver) {
    // Leaves a swipe pending that would complete three zeros in the second row. The move is handed
    // straight to the app instead of going through the player's moveTo.
    const auto queueSwipe = [this] {
        start({"...0...", "..0.0..", ".......", ".......", "H......"});
        player.press(centerOf({0, 3}));
        const Point below = centerOf({1, 3});
        player.app->onPointer({platform::PointerEvent::Phase::Move, 0, below.x, below.y});
    };
    queueSwipe();
    tap({4, 0});
    // A row of seven gives 40 + 70. The swipe would have given 40 + 30 instead.
    EXPECT_EQ(nextPoints(), 40 + 70);
    queueSwipe();
    callTime();
    player.wait(2s);
    EXPECT_EQ(score(), 0);
}

TEST_F(DessertPang, TheLastMoveAndTheLastPangScoreBeforeTheResultInBothModes) {
    for (const std::string mode : {Zentavio::TRAINING_MODE, Zentavio::TEST_MODE}) {
        SCOPED_TRACE(mode);
        // The swap completes five zeros, worth 80 points and a bonus of 900, which is the 980
        // expected below. The two items in the fifth row are left for the last pang.
        start({"...0...", ".00.00.", ".......", ".......", "M.....F"}, mode);
        tap({0, 3});
        tap({1, 3});
        // Time runs out right after the second tap, while the move is still resolving.
        callTime();
        pauseAWhile();
        player.waitUntil([] { return find<ReadyGo>(); });
        EXPECT_GE(score(), 980);

        player.waitUntil([] { return find<LastPangSP>(); });
        EXPECT_FALSE(find<ReadyGo>());
        pauseAWhile();
        nextPoints();
        pauseAWhile();
        int lastScore = 0;
        Cells itemsLeft;
        // The condition notes the score and the remaining items each time it is checked, because
        // they can't be read once the game has left the stage. That is also why it looks for the
        // game first.
        player.waitUntil([&] {
            if (!find<FoodPang>())
                return true;
            lastScore = score();
            itemsLeft = itemsOn(dessertGame().engine.board());
            return find<GameResult>() || Zentavio::userData.testResultOf("logic");
        });
        EXPECT_TRUE(itemsLeft.empty());
        // Test mode stores the last score seen as it is, whereas the training record ends up
        // higher than it.
        if (mode == Zentavio::TEST_MODE)
            EXPECT_EQ(Zentavio::userData.testResultOf("logic")->score, lastScore);
        else
            EXPECT_GT(player.saved().recordOf("logic", "foodPang")->highScore, lastScore);
    }
}

class DessertPangAtRandom : public testing::TestWithParam<std::uint64_t> {};

// Values below 35 tap, those up to 89 swipe, and those up to 98 drag to a random cell after a
// random number of frames. The rest leaves the app, and the resume button is tapped only if that
// has paused the game.
void touchAtRandom(Player& player, Random& random) {
    const Cell cell = random.pick(ALL_CELLS);
    const int choice = random.integer(0, 99);
    if (choice < 35)
        player.tap(centerOf(cell));
    else if (choice < 90)
        swipeCell(player, cell, random.pick(DIRECTIONS));
    else if (choice < 99)
        player.press(centerOf(cell)).step(random.integer(0, 50)).moveTo(centerOf(random.pick(ALL_CELLS)));
    else if (player.leaveFor(1s).game().isPaused())
        player.step(random.integer(0, 30)).tap(GameEvent::RESUME_GAME);
}

TEST_P(DessertPangAtRandom, TheBoardStaysWholeAndTheRoundEnds) {
    // The game and the touches take the same seed, so a failing round can be played again from its
    // parameter.
    Player player{{.language = "en"}, {.seed = GetParam()}};
    Random random{GetParam()};
    player.startGame("foodPang").game().gameTimer->crtTime = 30;
    Engine& board = dessertGame().engine;
    board.toShowGemTypes = 5; // more items, and longer chains
    // The view and the engine must agree, each cell must hold one piece, the pieces not on the
    // board must be back in the pool, and no group may be left unresolved.
    const auto expectWhole = [&] {
        EXPECT_EQ(boardInSight(), board.board());
        EXPECT_EQ(findAll<Gem>().size(), ALL_CELLS.size());
        EXPECT_EQ(board.spareGems(), Engine::POOL_SIZE - std::ssize(ALL_CELLS));
        EXPECT_TRUE(firstGroup(board.board()).empty());
    };
    for (int touches = 0; !find<GameResult>(); ++touches) {
        // Bounds the loop, so that a round that never reaches its result fails instead of running
        // on.
        ASSERT_LT(touches, 8000);
        touchAtRandom(player, random);
        // The check needs a board at rest, and enough time left that the wait does not run into
        // the end of the round.
        if (touches % 10 == 0 && !board.isLocked && player.game().gameTimer->crtTime > 1) {
            player.wait(0.25s); // the last pieces are still dropping
            expectWhole();
        }
    }
    expectWhole();
    EXPECT_TRUE(itemsOn(board.board()).empty());
}

// The end of the range is excluded, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(, DessertPangAtRandom, testing::Range<std::uint64_t>(1, 13));

} // namespace
} // namespace support
