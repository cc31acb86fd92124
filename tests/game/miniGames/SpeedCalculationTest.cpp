/*
 * Checks the questions and answer keys of speedCalculation, first by calling their makers directly
 * and then on the screen of a running game. The direct tests use a fixed seed, so each run draws
 * the same numbers. The others answer through a bot and read the texts on display.
 */
#include "game/comps/speedCalculation/Question.h"
#include "game/controls/ButtonWood.h"
#include "support/Bot.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace speedCalculation;
using testing::ElementsAre;

TEST(SpeedCalculation, EachLevelHasItsSignsAndFourDifferentChoicesWithTheAnswer) {
    using enum Operator;
    const std::vector<std::set<Operator>> signsByLevel{{Plus},
                                                       {Plus},
                                                       {Plus, Minus},
                                                       {Plus, Minus},
                                                       {Minus, Times},
                                                       {Plus, Minus, Times, Divide},
                                                       {Plus, Minus, Times, Divide}};
    Random random{3};
    for (int level = 1; level <= std::ssize(signsByLevel); ++level) {
        std::set<Operator> signs;
        // 500 draws per level let each permitted sign turn up, which the comparison of the sets
        // needs; a sign that does not belong to the level fails it too.
        for (int i = 0; i < 500; ++i) {
            const Question question = makeQuestion(level, random);
            const Choices choices = makeChoices(question, random);
            signs.insert(question.op);
            ASSERT_EQ(std::set(choices.begin(), choices.end()).size(), 4U) << question.txt();
            ASSERT_THAT(choices, testing::Contains(question.answer()));
            // Division is only asked where it leaves no remainder.
            ASSERT_TRUE(question.op != Divide || question.firstNum % question.secondNum == 0)
                << question.txt();
        }
        EXPECT_EQ(signs, signsByLevel[level - 1]);
    }
}

TEST(SpeedCalculation, KeysAreSortedAsTexts) {
    Random random{3};
    // As text, 6 comes after 36 because its first character is larger. Both calls draw from the
    // same generator, so their order matters to the expected keys.
    EXPECT_THAT(makeChoices({2, Operator::Times, 3}, random), ElementsAre(24, 30, 36, 6));
    EXPECT_THAT(makeChoices({2, Operator::Times, 5}, random), ElementsAre(10, 20, 30, 40));
}

TEST(SpeedCalculation, AWrongKeyShowsTheResultAndASecondTapDoesNothing) {
    Player player;
    Bot::forCurrentGame(player.startGame("speedCalculation"))->answerWrong();
    EXPECT_THAT(textsIn(), testing::Contains(testing::MatchesRegex("[1-9]\\+[1-9]=[0-9]+")));
    // The verdict is still showing, so none of the keys, the right one included, may score or
    // sound a second time.
    for (const ButtonWood* key : findAll<ButtonWood>())
        player.tap(*key);
    EXPECT_EQ(player.game().scoreBoard->score, 0);
    EXPECT_EQ(player.device.audio.timesPlayed("wrong"), 1);
}

TEST(SpeedCalculation, AHarderQuestionComesOneStepAfterTheLevelRises) {
    Player player;
    Bot::forCurrentGame(player.startGame("speedCalculation"))->answerRight(5);
    const std::vector<std::string> texts = textsIn(&player.wait(0.5s).game());
    EXPECT_THAT(texts, testing::Contains(testing::MatchesRegex("[1-9]\\+[1-9]=\\?")));
    // Two open questions are on display: the current one still adds single digits, while the
    // other, with a number from 10 to 19, already follows the new level.
    EXPECT_THAT(texts, testing::Contains(testing::MatchesRegex("[1-9]\\+1[0-9]=\\?")));
}

} // namespace
} // namespace support
