/*
 * Plays the card memory game from the open preview to the covered cards and their answer tiles. A
 * quiz runs in a fixed order: the cards are shown, the start button covers some of them, and
 * tapping the tiles with the covered pictures solves it. The fixture tells covered cards from open
 * ones by their question mark, so the tests know which tiles are right.
 */
#include "game/miniGames/memoryGames/MemoryCards.h"
#include "game/comps/common/InBoxItem2.h"
#include "game/comps/memoryCards/Card.h"
#include "support/Bot.h"

#include <gtest/gtest.h>
#include <set>

namespace support {
namespace {

using namespace memoryCards;

class CardMemory : public testing::Test {
protected:
    // Waits for the cards, presses the start button and waits until the covers and tiles are
    // there.
    void cover() { player.wait(0.4s).tap("start_en").wait(0.3s); }
    void tapTile(const std::string& picture) {
        // The search is limited to the parent of the tiles, because a card can carry the same
        // label as its tile.
        player.tap(*findLabelled(picture, find<InBoxItem2>()->parent()));
    }
    static std::vector<std::string> pictures(bool areCovered) {
        std::vector<std::string> names;
        for (Card* card : findAll<Card>())
            if ((find<Qmark>(card) != nullptr) == areCovered)
                names.push_back(card->id);
        return names;
    }

    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("memoryCards"));
};

TEST_F(CardMemory, EveryThirdRightAnswerAsksForMore) {
    for (const char* category : MemoryCards::CATEGORYS)
        EXPECT_GE(gameFrames(category).size(), 10U) << category;
    // Each pass solves one quiz by hand and two through the bot, so the entries are three right
    // answers apart. The last two are equal because growth ends at three covered cards.
    for (const auto& [cards, covers] : {std::pair{2U, 1U}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {3, 3}}) {
        player.wait(0.4s);
        EXPECT_FALSE(find<InBoxItem2>() || find<Qmark>());
        cover();
        EXPECT_EQ(findAll<Card>().size(), cards);
        EXPECT_EQ(findAll<Qmark>().size(), covers);
        std::set<std::string> tiles;
        std::set<float> rows, columns;
        for (const InBoxItem2* tile : findAll<InBoxItem2>()) {
            tiles.insert(tile->id);
            rows.insert(tile->stageBounds().y);
            columns.insert(tile->stageBounds().x);
        }
        // One tile for each card and one more that belongs to none of them.
        EXPECT_EQ(tiles.size(), cards + 1);
        using Grid = std::pair<std::size_t, std::size_t>; // rows and columns
        // Three tiles stand in one row, four form a square of two by two.
        EXPECT_EQ(Grid(rows.size(), columns.size()), (cards == 2 ? Grid{1, 3} : Grid{2, 2}));
        for (const std::string& picture : pictures(true))
            tapTile(picture);
        bot->answerRight(2);
    }
}

TEST_F(CardMemory, APartialStepScoresByTheComboBeforeIt) {
    bot->answerRight(3);
    bot->answerWrong();
    const ScoreBoard& board = *player.game().scoreBoard;
    EXPECT_EQ(board.score, 200 + 400 + 600);
    cover();
    tapTile(pictures(true).back());
    // After the miss the combo is 0, so the first of the two covered cards adds nothing. It raises
    // the combo to 1, and the second card completes the quiz at a combo of 2 for 2 * 200 = 400.
    EXPECT_EQ(board.score, 1200);
    EXPECT_EQ(board.round, 5);
    EXPECT_FALSE(player.sees("right"));
    tapTile(pictures(true).back());
    EXPECT_EQ(board.score, 1200 + 400);
    EXPECT_TRUE(player.sees("right"));
}

TEST_F(CardMemory, EachFoundCardRestartsTheComboWindow) {
    bot->answerRight(3); // up to two covered cards
    cover();
    for (const std::string& picture : pictures(true)) {
        player.wait(4s); // each within the window of five seconds, both past it
        tapTile(picture);
    }
    EXPECT_EQ(player.game().comboCnt, 3 + 2);
}

TEST_F(CardMemory, AnOpenCardsTileIsWrongEvenDuringTheMarkOfARightAnswer) {
    cover();
    const std::string open = pictures(false).front();
    // The first quiz covers one card, so this tap already solves it and the next one falls into
    // its mark.
    tapTile(pictures(true).front());
    tapTile(open);
    EXPECT_TRUE(player.sees("wrong"));
    EXPECT_EQ(player.game().comboCnt, 0);
    bot->answerRight();
    // The wrong tap reset the combo, so both right answers earned 200. Without the reset the
    // second would have added 400.
    EXPECT_EQ(player.game().scoreBoard->score, 400);
}

} // namespace
} // namespace support
