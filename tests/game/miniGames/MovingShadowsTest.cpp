/*
 * Tests the drifting shadows both as moving objects and as a quiz. Some tests place shadows or add
 * them by hand and step single frames to check movement and spacing. The others answer through the
 * tiles, which tilesInShadow splits into those with a shadow and the decoys.
 */
#include "game/comps/movingShadows/BouncingObjectsContainer.h"
#include "support/Bot.h"
#include "support/Tiles.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace movingShadows;

class Shadows : public testing::Test {
protected:
    int score() const { return player.game().scoreBoard->score; }

    Player player;
    std::unique_ptr<Bot> bot = Bot::forCurrentGame(player.startGame("movingShadows"));
};

TEST_F(Shadows, GrowInNumberAndSpinWithTheLevel) {
    bot->thinkingTime = 0s;
    // The entries are five right answers apart and give the shadows and the decoy tiles.
    for (const auto& [shadows, decoys] : {std::pair{1U, 1U}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {5, 1}}) {
        player.wait(0.4s);
        EXPECT_EQ(findAll<ShadowObject>().size(), shadows);
        EXPECT_EQ(tilesInShadow(true).size(), shadows);
        EXPECT_EQ(tilesInShadow(false).size(), decoys);
        const float before = find<ShadowObject>()->rotation;
        player.step(10);
        // Ten frames turn a shadow by 0.1 times the level, so each frame adds a hundredth of it.
        EXPECT_NEAR(find<ShadowObject>()->rotation - before, 0.1 * player.game().currentLevel(), 1e-3);
        bot->answerRight(5);
    }
}

TEST_F(Shadows, TurnBackAtAWallOnlyWhileTheyHeadForIt) {
    ShadowObject& shadow = *find<ShadowObject>();
    shadow.moveTo({10, 490});
    shadow.velocityX = shadow.velocityY = 2;
    player.step(2);
    // Near the left and bottom walls, moving right and down by 2: x is already leaving its wall
    // and goes on from 10 to 14, while y turns back and goes from 490 to 486.
    EXPECT_EQ(shadow.position(), (Point{14, 486}));
    shadow.moveTo({630, 10});
    player.step();
    // The shadow now moves right and up towards both near walls, so both directions turn: 630
    // becomes 628 and 10 becomes 12.
    EXPECT_EQ(shadow.position(), (Point{628, 12}));
}

TEST_F(Shadows, StartApartAndAreStillPlacedWhenThereIsNoRoom) {
    auto& area = *find<BouncingObjectsContainer>();
    for (int round = 0; round < 20; ++round) {
        area.removeAllShadows();
        for (int i = 0; i < 5; ++i)
            area.createShadow("animal_0");
        const auto shadows = findAll<ShadowObject>();
        for (std::size_t i = 1; i < shadows.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT((shadows[i]->position() - shadows[j]->position()).length(),
                          2 * shadows[i]->radius());
    }
    // Twenty shadows must all be created, so the search for a free place has to give up at some
    // point and place them anyway.
    for (int i = 0; i < 15; ++i)
        area.createShadow("animal_0");
    EXPECT_EQ(findAll<ShadowObject>().size(), 20U);
}

TEST_F(Shadows, AFoundOneEarnsAStepAndMovesOnInColour) {
    bot->answerRight(5);
    bot->answerWrong();
    player.wait(0.4s);
    const int before = score();
    const std::string picture = pictureOn(*tilesInShadow(true)[0]);
    player.tap(*tilesInShadow(true)[0]);
    EXPECT_EQ(score(), before + 99);
    // Two shadows and one decoy had three tiles, and the one just answered is gone.
    EXPECT_EQ(findAll<AnswerTile>().size(), 2U);
    const Node& found = *findLabelled(picture);
    EXPECT_EQ(found.tint, WHITE);
    const Point place = found.position();
    player.step();
    // The found object keeps moving, by a distance of 3 in one frame.
    EXPECT_NEAR((found.position() - place).length(), 3, 1e-3);
    bot->answerRight();
    // The remaining shadow completes the quiz as the second step of the combo, for 200 * 2.
    EXPECT_EQ(score(), before + 99 + 200 * 2);
}

TEST_F(Shadows, EachFoundShadowRestartsTheComboWindow) {
    bot->answerRight(5); // up to two shadows
    player.wait(0.4s);
    for (AnswerTile* tile : tilesInShadow(true))
        player.wait(2s).tap(*tile); // each within the window of three seconds, both past it
    EXPECT_EQ(player.game().comboCnt, 5 + 2);
}

TEST_F(Shadows, AFingerLeftOnATileDoesNotAnswerTheNextQuiz) {
    bot->answerRight();
    // The finger goes down on a wrong tile and stays there while the next quiz arrives. If the
    // release counted as an answer, the combo could not stay at 1, and the new tile must not look
    // pressed either.
    player.press(Player::centerOf(*tilesInShadow(false)[0])).wait(0.5s).release();
    EXPECT_EQ(player.game().comboCnt, 1);
    EXPECT_FALSE(player.sees("frame_down"));
}

} // namespace
} // namespace support
