/*
 * Checks the rows of the coin quiz tables, the pool that deals them, and the moving of coins
 * between the upper and the lower tray. The table tests search for a balance by brute force over a
 * few moves. The play tests let the bot answer until a row with enough coins comes up, then swipe
 * single coins, chosen so that no move balances the trays by accident, and compare where they come
 * to rest.
 */
#include "game/comps/coinQuiz/Coin.h"
#include "game/gameDatas/CoinQuizData.h"
#include "support/Bot.h"

#include <gmock/gmock.h>

#include <numeric>

namespace support {
namespace {

using coinQuiz::Coin;
using Row = CoinQuizData::Row;
using namespace testing;

// Stage y grows downwards, so SIDEWAYS leans slightly down and still has to count as up.
constexpr Point UPWARDS{0, -60}, DOWNWARDS{0, 60}, SIDEWAYS{60, 10};

int sumOf(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Tells whether at most the given number of moves makes the sums equal. It tries each coin of both
// sides and recurses with one move less: {50, 10, 10} against {50} balances in one, at 60 each.
bool canBalance(const Row& row, int moves) {
    if (sumOf(row.upper) == sumOf(row.lower))
        return true;
    for (const Row& side : {row, Row{row.lower, row.upper}})
        for (std::size_t i = 0; moves > 0 && i < side.upper.size(); ++i) {
            Row next = side;
            // The moved coin leaves a 0 behind, which keeps the sums right without shifting the
            // other coins.
            next.lower.push_back(std::exchange(next.upper[i], 0));
            if (canBalance(next, moves - 1))
                return true;
        }
    return false;
}

TEST(CoinQuiz, EveryRowIsNewToItsLevelAndAMoveOrTwoFromBalance) {
    struct MakeUp {
        std::size_t rows;
        std::set<int> values;
        int lowestTotal, highestTotal;
    };
    const std::vector<MakeUp> levels{{19, {10, 50}, 60, 160},
                                     {19, {10, 50, 100}, 180, 280},
                                     {19, {10, 50, 100}, 300, 500},
                                     {18, {10, 50, 100, 500}, 1200, 3200},
                                     {20, {50, 100, 500}, 3400, 5400}};
    int level = 0;
    for (const MakeUp& wanted : levels) {
        const auto table = CoinQuizData::table(++level);
        std::set<std::array<std::multiset<int>, 2>> seen;
        std::set<int> values;
        for (const Row& row : table) {
            SCOPED_TRACE(PrintToString(std::pair{row.upper, row.lower}));
            EXPECT_THAT((std::array{row.upper, row.lower}), Each(SizeIs(AllOf(Ge(1U), Le(8U)))));
            EXPECT_THAT(row.upper.size() + row.lower.size(), AllOf(Ge(4U), Le(14U)));
            EXPECT_EQ(row.total, sumOf(row.upper) + sumOf(row.lower));
            EXPECT_THAT(row.total, AllOf(Ge(wanted.lowestTotal), Le(wanted.highestTotal)));
            EXPECT_FALSE(canBalance(row, 0));
            EXPECT_TRUE(canBalance(row, level == 1 ? 2 : 1));
            // Multisets ignore the order of coins in a tray, so {10, 50} and {50, 10} count as the
            // same, while swapped trays count as different rows.
            const std::multiset<int> upper{row.upper.begin(), row.upper.end()};
            const std::multiset<int> lower{row.lower.begin(), row.lower.end()};
            EXPECT_TRUE(seen.insert({upper, lower}).second);
            values.insert(upper.begin(), upper.end());
            values.insert(lower.begin(), lower.end());
        }
        EXPECT_EQ(table.size(), wanted.rows) << level;
        EXPECT_EQ(values, wanted.values) << level;
    }
}

TEST(CoinQuiz, ANewLevelDropsTheOldRowsAndEitherOfTheLastTwoTablesRefillsThePool) {
    std::set<bool> refilledFromTop;
    Random random{1};
    for (int game = 0; game < 10; ++game) {
        CoinQuizData data;
        data.getData(4, random);
        std::vector<Row> dealt(20);
        std::ranges::generate(dealt, [&] { return data.getData(5, random); });
        // Twenty draws must give exactly the twenty rows of table 5, so any level 4 row left in
        // the pool would show here.
        ASSERT_THAT(dealt, UnorderedElementsAreArray(CoinQuizData::table(5)));
        const int total = data.getData(5, random).total;
        EXPECT_GE(total, 1200);
        // The totals of the two tables do not overlap: table 4 ends at 3200 and table 5 begins at
        // 3400, so the total tells which of them refilled the pool.
        refilledFromTop.insert(total >= 3400);
    }
    EXPECT_THAT(refilledFromTop, ElementsAre(false, true));
}

class CoinQuizPlay : public Test {
protected:
    /// Plays on to a row of at least so many coins.
    void reachRowOf(std::size_t coins) {
        bot->thinkingTime = 0s;
        // The comma operator makes the wait run before every count, so a new row has time to
        // appear. The loop also ends with the round, in which case the row may be smaller than
        // asked for.
        while (player.wait(0.4s), findAll<Coin>().size() < coins && !bot->isRoundOver())
            bot->answerRight();
    }

    static std::vector<Coin*> coinsIn(std::string_view tray) {
        auto coins = findAll<Coin>();
        std::erase_if(coins, [tray](const Coin* coin) { return coin->pos != tray; });
        return coins;
    }

    /// One whose move leaves the trays unequal.
    static Coin& idleCoinIn(std::string_view tray) {
        // Moving a coin shifts the difference between the trays by twice its value. With 70 here
        // and 50 in the other tray the excess is 20, so a coin of 10 would balance them and is
        // passed over.
        int excess = 0;
        for (const Coin* coin : findAll<Coin>())
            excess += coin->pos == tray ? coin->val : -coin->val;
        auto coins = coinsIn(tray);
        std::erase_if(coins, [excess](const Coin* coin) { return 2 * coin->val == excess; });
        return *coins.at(0);
    }

    // The wait lets the coin finish its move before its centre is read in stage coordinates.
    Point placeAfter(const Coin& coin, Point swipe) {
        player.swipe(coin, swipe).wait(0.25s);
        return coin.localToStage(coin.size.center());
    }

    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("coinQuiz"));
};

TEST_F(CoinQuizPlay, ACoinTakesTheFirstFreeCellOfTheOtherTrayAndSidewaysCountsAsUp) {
    reachRowOf(10);
    const int score = player.game().scoreBoard->score;
    const auto below = static_cast<float>(coinsIn("down").size());
    const Coin& coin = idleCoinIn("up");
    const Point home = Player::centerOf(coin);
    EXPECT_EQ(placeAfter(coin, UPWARDS), home);
    EXPECT_EQ(placeAfter(coin, SIDEWAYS), home);
    // The count taken before the move is the index of the first free cell, with four cells to a
    // row and 118 between centres. Five coins below give column 1, row 1, which is (261, 828).
    const Point away{143 + 118 * std::fmod(below, 4.0F), 710 + 118 * std::floor(below / 4)};
    EXPECT_EQ(placeAfter(coin, DOWNWARDS), away);
    EXPECT_EQ(placeAfter(coin, DOWNWARDS), away);
    EXPECT_EQ(placeAfter(coin, SIDEWAYS), home);
    EXPECT_EQ(coin.scaleX, 1);
    EXPECT_EQ(player.game().scoreBoard->score, score);
    EXPECT_GT(player.game().comboCnt, 0);
}

TEST_F(CoinQuizPlay, AFullTrayTakesNoMoreAndCanStillBeBalanced) {
    // With thirteen coins or more, at least one is still below when the upper tray holds its
    // twelve.
    reachRowOf(13);
    while (coinsIn("up").size() < 12)
        placeAfter(idleCoinIn("down"), UPWARDS);
    const Coin& coin = *coinsIn("down").at(0);
    const Point home = Player::centerOf(coin);
    EXPECT_EQ(placeAfter(coin, UPWARDS), home);
    const int score = player.game().scoreBoard->score;
    bot->answerRight();
    EXPECT_GT(player.game().scoreBoard->score, score);
}

TEST_F(CoinQuizPlay, NoCoinMovesDuringTheMark) {
    bot->answerRight();
    const int tosses = player.device.audio.timesPlayed("coinToss");
    EXPECT_GT(tosses, 0);
    player.swipe(*coinsIn("up").at(0), DOWNWARDS);
    EXPECT_EQ(player.device.audio.timesPlayed("coinToss"), tosses);
}

TEST_F(CoinQuizPlay, FeverComesWithTheSeventhAnswerAndEveryFourthRaisesTheLevelUpToFive) {
    bot->thinkingTime = 0s;
    bot->answerRight(7);
    // The combo factors 1 to 7 add up to 28; the second term is a bonus on top.
    EXPECT_EQ(player.game().scoreBoard->score, 250 * 28 + 240 * 20);
    bot->answerRight(1);
    EXPECT_EQ(player.game().currentLevel(), 3);
    bot->answerRight(13);
    // After 21 answers, a level for every fourth would make six, so this shows the cap.
    EXPECT_EQ(player.game().currentLevel(), 5);
}

} // namespace
} // namespace support
