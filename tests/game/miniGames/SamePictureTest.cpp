/*
 * Plays samePicture, where equal tiles are tapped in pairs, and checks how the grid grows, how
 * tiles are tinted, how taps select and what a pair earns. The fixture opens the game with its one
 * bot before each test. Tests call waitForTiles() before they look at the tiles of a new question.
 */
#include "game/comps/samePicture/PairDisplay.h"
#include "support/Bot.h"
#include "support/Tiles.h"

#include <gtest/gtest.h>

namespace support {
namespace {

class SamePictures : public testing::Test {
protected:
    void waitForTiles() {
        // The short wait comes first because the flag may not be up yet right after an answer, and
        // the old tiles would then be taken for the new ones.
        player.wait(0.4s).waitUntil([] { return !MiniGameBase::isValidating; });
    }
    int score() const { return player.game().scoreBoard->score; }

    // Must stay declared above bot, whose initializer starts the game through it.
    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("samePicture"));
};

TEST_F(SamePictures, TheBannerHoldsTheClockForASecondAndTheGridGrowsWithTheLevel) {
    bot->thinkingTime = 0s;
    player.wait(0.9s);
    EXPECT_TRUE(MiniGameBase::isValidating);
    EXPECT_FALSE(find<AnswerTile>());
    for (const auto& [tiles, cols, pairs] :
         {std::array{4U, 1U, 1U}, {6, 2, 1}, {8, 2, 2}, {12, 3, 2}, {12, 3, 2}}) {
        waitForTiles();
        EXPECT_TRUE(player.sees(std::to_string(pairs) + "Pair"));
        EXPECT_EQ(find<PairDisplay>()->y, 210);
        ASSERT_EQ(findAll<AnswerTile>().size(), tiles);
        EXPECT_EQ(tilesWithTwin(true).size(), 2 * pairs);
        // Tile number cols begins the second row, at the left edge of a grid centred on x = 320:
        // with 3 columns that is 320 − 85 × 3 = 65.
        EXPECT_EQ(findAll<AnswerTile>()[cols]->stageBounds(), (Rect{320 - 85.0F * cols, 530, 170, 170}));
        bot->answerRight(5);
    }
}

TEST_F(SamePictures, OnlyAPairCarriesItsTintAndEveryCategoryFillsTheLargestGrid) {
    bot->thinkingTime = 0s;
    bot->answerRight(15);
    const std::set<std::string> inOwnColours{"animal", "dingbat", "fish", "cooky"};
    std::set<std::string> categories;
    for (int quiz = 0; quiz < 100 && categories.size() < 10; ++quiz) {
        // Refilled for each quiz, so that the clock does not end the game during the search for
        // all ten categories.
        player.game().gameTimer->crtTime = 60;
        waitForTiles();
        const auto twins = tilesWithTwin(true);
        ASSERT_EQ(twins.size(), 4U);
        const std::string category = twins[0]->id.substr(0, twins[0]->id.find('_'));
        categories.insert(category);
        // In the four categories with their own colours the tint is equal on all tiles; elsewhere
        // it is equal exactly where the ids are.
        for (AnswerTile* twin : twins)
            for (AnswerTile* tile : findAll<AnswerTile>())
                EXPECT_EQ(find<Image>(tile)->tint == find<Image>(twin)->tint,
                          inOwnColours.contains(category) || tile->id == twin->id);
        bot->answerWrong();
    }
    EXPECT_EQ(categories.size(), 10U);
}

TEST_F(SamePictures, ATileTappedTwiceIsLetGoAndATapCountsWhereverItEnds) {
    waitForTiles();
    AnswerTile& decoy = *tilesWithTwin(false)[0];
    player.tap(decoy);
    EXPECT_TRUE(findLabelled("frame_down", &decoy));
    player.tap(decoy);
    EXPECT_FALSE(player.sees("frame_down"));
    EXPECT_FALSE(player.sees("wrong"));

    const auto twins = tilesWithTwin(true);
    // The press ends far outside the tile, yet it counts: tapping the other twin completes the
    // pair for 250.
    player.press(Player::centerOf(*twins[0])).moveTo({5, 600}).release();
    EXPECT_FALSE(player.sees("frame_down"));
    player.tap(*twins[1]);
    EXPECT_EQ(score(), 250);
}

TEST_F(SamePictures, TheFirstOfTwoPairsEarnsAStepThatOutlastsAMissAndItsTilesGoDead) {
    bot->answerRight(10);
    bot->answerWrong();
    waitForTiles();
    const int before = score();
    const auto twins = tilesWithTwin(true);
    // The first two tiles form one pair and earn 99. The repeated taps fall on finished tiles and
    // must change neither score nor combo.
    player.tap(*twins[0]).tap(*twins[1]).tap(*twins[0]).tap(*twins[1]);
    EXPECT_EQ(score(), before + 99);
    EXPECT_EQ(player.game().comboCnt, 1);
    EXPECT_EQ(pictureOn(*twins[0]), "");

    player.tap(*twins[2]).tap(*tilesWithTwin(false)[0]);
    EXPECT_TRUE(player.sees("wrong"));
    bot->answerRight();
    // The 99 from before the miss is kept. The next question adds 99 for its first pair and 250 ×
    // 2 for its second, as that is the combo's second step.
    EXPECT_EQ(score(), before + 99 + 99 + 250 * 2);
}

} // namespace
} // namespace support
