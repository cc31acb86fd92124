/*
 * Tests how cards are dealt, played and drawn in the game of finding same cards. The deal is
 * checked on its own over many random draws. The fixture then plays real deals, passing up those
 * that don't suit a test and remembering where the cards lay while they were open. The last test
 * turns a single card by hand, frame by frame.
 */
#include "game/comps/findingSameCards/Deal.h"
#include "game/comps/findingSameCards/FlippingCard.h"
#include "support/Bot.h"
#include "support/MemoryWatch.h"

#include <gtest/gtest.h>
#include <set>

namespace support {
namespace {

using namespace findingSameCards;

TEST(SameCardsDeal, HoldsPairsOfAsManyTypesAsTheLevelAllows) {
    Random random{1};
    // Each entry gives a level, the most types and the most pairs it may show. Level 9 expects the
    // same as level 3, so the limits stop growing there.
    for (const auto& [level, mostTypes, mostPairs] :
         {std::tuple{1, 1U, 2}, {2, 2U, 3}, {3, 3U, 4}, {9, 3U, 4}}) {
        std::set<int> pairCounts;
        std::set<std::size_t> typeCounts;
        for (int i = 0; i < 300; ++i) {
            const Deal deal = makeDeal(level, random);
            std::map<int, int> shown;
            std::set<int> decoys;
            // Shown cards are counted by type, while for the others the type alone is kept.
            for (const DealtCard& card : deal.cards)
                card.isShown ? void(++shown[card.type]) : void(decoys.insert(card.type));
            ASSERT_EQ(std::ranges::count(deal.cards, true, &DealtCard::isShown), 2 * deal.pairs);
            // With more pairs than types a type can appear four times, so the count has to be even
            // rather than exactly two.
            ASSERT_TRUE(std::ranges::all_of(shown, [](auto cards) { return cards.second % 2 == 0; }));
            ASSERT_EQ(decoys.size(), 1U);
            // When a single type is shown, the cards that are not shown must be of another type.
            // With two or more types shown they may share one of them.
            ASSERT_TRUE(shown.size() > 1 || !shown.contains(*decoys.begin()));
            pairCounts.insert(deal.pairs);
            typeCounts.insert(shown.size());
        }
        // Sets are ordered, so the first and last elements are the smallest and largest number of
        // pairs met in the 300 deals.
        EXPECT_EQ(std::pair(*pairCounts.begin(), *pairCounts.rbegin()), std::pair(1, mostPairs));
        EXPECT_EQ(*typeCounts.rbegin(), mostTypes);
    }
}

class SameCards : public testing::Test {
protected:
    /// Passes up deals until one is as wanted, and waits until its cards are covered again.
    OpenCards awaitDeal(const std::function<bool(const OpenCards&)>& isWanted) {
        // The wrong answer in the loop header is what passes up an unwanted deal. The clock is set
        // back to 50 each time, so that a long search does not use up the round.
        for (;; bot->answerWrong()) {
            player.game().gameTimer->crtTime = 50;
            player.waitUntil([] { return !isMarkShowing() && !openCards().empty(); });
            if (OpenCards shown = openCards(); isWanted(shown)) {
                player.wait(1.2s);
                return shown;
            }
        }
    }
    // pairedUp lists partners next to each other, so four points are two pairs: 0 with 1, and 2
    // with 3.
    static bool hasTwoPairs(const OpenCards& cards) { return pairedUp(cards).size() == 4; }

    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("findingSameCards"));
};

TEST_F(SameCards, ASlideScoresEachPairOnceAndPassesOverOpenCardsAndGaps) {
    const std::vector<Point> cards = pairedUp(awaitDeal(hasTwoPairs));
    // One unbroken slide opens the first pair and then comes back over a card that is already
    // open. The score of 50 shows that the return neither counts again nor is judged wrong.
    player.press(cards[0]).moveTo(cards[0] + Point{96, 0}).moveTo(cards[1]).moveTo(cards[0]).wait(0.5s);
    EXPECT_EQ(pairedUp(openCards()).size(), 2U);
    EXPECT_EQ(player.game().scoreBoard->score, 50);
    EXPECT_FALSE(isMarkShowing());
    player.moveTo(cards[2]).moveTo(cards[3]);
    // The second pair of the same slide earns 100, twice the first, and ends the deal.
    EXPECT_EQ(player.game().scoreBoard->score, 50 + 100);
    EXPECT_TRUE(player.sees("right"));
}

TEST_F(SameCards, TwoDifferentPicturesAreWrongAndShutInputForAMoment) {
    bot->answerRight(5);
    const OpenCards shown = awaitDeal([](const OpenCards& cards) { return cards.size() == 2; });
    player.tap(shown.begin()->second[0]).tap(shown.rbegin()->second[0]);
    EXPECT_TRUE(player.sees("wrong"));
    // The member call is sequenced before its argument, so coveredCard() looks at the board after
    // the wait. At 0.4 seconds the mark is gone and the tap brings no new one; 0.2 seconds later a
    // tap is judged again.
    EXPECT_FALSE(player.wait(0.4s).tap(coveredCard()).sees("wrong"));
    EXPECT_TRUE(player.wait(0.2s).tap(coveredCard()).sees("wrong"));
}

TEST_F(SameCards, ADealThatEndsInItsPreviewLeavesTheNextPreviewWhole) {
    EXPECT_TRUE(player.wait(0.2s).tap(coveredCard()).sees("wrong"));
    // The first deal ended about 0.2 seconds into its preview. The next one must still be open
    // after 0.95 seconds and covered after 1.25, which a leftover timer from the first would
    // upset.
    player.waitUntil([] { return !isMarkShowing(); }).wait(0.95s);
    EXPECT_FALSE(openCards().empty());
    player.wait(0.3s);
    EXPECT_TRUE(openCards().empty());
}

TEST_F(SameCards, APairInFeverEarnsTheTimeBonusWhateverTimeIsLeft) {
    const std::vector<Point> cards = pairedUp(awaitDeal(hasTwoPairs));
    MiniGameBase::isFeverMode = true;
    // The pair raises the combo from 29 to 30. awaitDeal set the clock to 50, so a value above 55
    // can only come from added time.
    player.game().comboCnt = 29;
    player.tap(cards[0]).tap(cards[1]);
    EXPECT_GT(player.game().gameTimer->crtTime, 55);
}

TEST_F(SameCards, SlicesJoinAndNeverMirrorThroughAWholeTurn) {
    FlippingCard card{Texture::fromBitmap("cards", *player.game().dynamicBMD)};
    card.updataBackSide(10);
    // Two half turns take 18 frames. The picture side shows from frame 5 to frame 13, and the
    // counter is back at 0 at the end.
    card.toRoateCnt = 2;
    for (int frame = 1; frame <= 18; ++frame) {
        card.loop();
        const std::vector<Image*> slices = findAll<Image>(&card);
        ASSERT_GT(slices.size(), 1U);
        EXPECT_EQ(slices[0]->texture().name(), frame >= 5 && frame <= 13 ? "card10" : "front") << frame;
        for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
            // A positive horizontal scale means that the slice is not mirrored.
            EXPECT_GT(slices[i]->freeTransform->a, 0) << frame;
            for (const float y : {0.0F, FlippingCard::SIZE.height}) {
                // The right edge of each slice has to meet the left edge of the next within 3
                // units, at the top and at the bottom.
                const Point end = slices[i]->localToStage({FlippingCard::SLICE_WIDTH, y});
                EXPECT_LT((end - slices[i + 1]->localToStage({0, y})).length(), 3) << frame;
            }
        }
    }
    EXPECT_EQ(card.toRoateCnt, 0);
}

} // namespace
} // namespace support
