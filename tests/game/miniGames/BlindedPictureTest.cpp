/*
 * Plays the blindedPicture game through a bot and checks how pieces, covers, repeats and score
 * follow from the answers given, and that a burst of taps is judged once.
 */
#include "game/comps/blindedPicture/BlockContainer.h"
#include "game/comps/blindedPicture/SquareButtonTypeSP.h"
#include "support/Bot.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace blindedPicture;

TEST(BlindedPicture, PiecesAndCoversGrowWithTheLevelAndOnlyAMissedPictureComesTwice) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("blindedPicture"));
    bot->thinkingTime = 0.1s;
    bot->answerWrong(5);
    std::set<std::pair<int, int>> pictures;
    for (std::size_t quiz = 0; quiz < 20; ++quiz) {
        EXPECT_EQ(findAll<Block>().size(), quiz < 10 ? 4U : 9U);
        // Five answers add a cover: quizzes 0 to 4 show one, quizzes 15 to 19 show four.
        EXPECT_EQ(findAll<QMark>().size(), quiz / 5 + 1);
        // The corner of the crop tells the pictures apart, so twenty different corners mean no
        // repeat.
        const platform::PixelRect& corner = find<BlockContainer>()->crtRect;
        pictures.emplace(corner.x, corner.y);
        bot->answerRight();
    }
    EXPECT_EQ(pictures.size(), 20U);
}

TEST(BlindedPicture, EachCoverScoresAndTapsAfterAVerdictAreIgnored) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("blindedPicture"));
    bot->answerRight(5);
    bot->answerWrong();
    bot->answerRight();
    // Combos 1 to 5 add up to 15; after the miss, two covers give 1 + 2.
    EXPECT_EQ(player.game().scoreBoard->score, 300 * 15 + 300 * 3);

    const Node& tile = *find<SquareButtonTypeSP>();
    player.tap(tile).tap(tile).tap(tile).tap(tile);
    EXPECT_EQ(player.device.audio.timesPlayed("wrong"), 2);
}

} // namespace
} // namespace support
