/*
 * Holds a finger down across a change of screen, pop-up or question, and checks that the press
 * acts on nothing it was not meant for. A bot plays up to the mark of a right answer, the test
 * presses while the mark shows, and the release comes once the next question is open. Scores,
 * sounds and the panels found then tell whether the press had an effect.
 */
#include "game/comps/common/AnswerTile.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/PausePanel.h"
#include "game/comps/common/settings/SettingsPanel.h"
#include "game/controls/ButtonWood.h"
#include "game/controls/SquareButtons.h"
#include "support/Bot.h"
#include "support/MemoryWatch.h"

#include <gtest/gtest.h>

// Presses that last while the screen changes under them.
namespace support {
namespace {

Point placeOf(const std::string& label) {
    return Player::centerOf(*findLabelled(label));
}

template <class T>
Point lastTouchable() {
    std::vector<T*> found = findAll<T>();
    std::erase_if(found, [](const T* each) { return !each->touchable; });
    return Player::centerOf(*found.back());
}

/// Plays up to the mark of a right answer.
Player& reachMark(Player& player, const std::string& game) {
    // The bot stops as soon as the mark shows, perhaps with its finger still down; release() frees
    // it for the test's own press.
    Bot::forCurrentGame(player.startGame(game))->playUntil(isMarkShowing);
    return player.release();
}

Player& waitForQuestion(Player& player) {
    // The mark must be gone and the validation over; the 20 further steps let the new question
    // settle before anything is released.
    return player.waitUntil([] { return !isMarkShowing() && !MiniGameBase::isValidating; }).step(20);
}

TEST(ImpatientHands, ASlowSecondClickNeitherStacksAPopUpNorLeavesFromUnderIt) {
    for (const auto& [first, second] :
         {std::pair{"setting", "setting"}, {"ranking", "ranking"}, {"setting", "training_en"}}) {
        Player player;
        // The second place is looked up 0.3s after the first tap, and the press on it lasts 0.2s,
        // so it spans the time in which the first pop-up is arriving.
        player.goTo("main").tap(first).wait(0.3s).press(placeOf(second)).wait(0.2s).release().wait(1s);
        EXPECT_EQ(findAll<SettingsPanel>().size() + findAll<MessagePanel>().size(), 1U) << second;
        EXPECT_EQ(player.screenId(), "main") << second;
    }
}

TEST(ImpatientHands, AScreenThatIsBeingLeftTakesNoMoreTaps) {
    Player player;
    player.selectGame("speedCalculation").goTo("boosterScreen").tap("btnStart");
    EXPECT_FALSE(player.tap("Booster Lottery").sees("STOP"));
    player.goTo("boosterScreen").tap("btnBack").tap(BOOSTER_TIME);
    EXPECT_FALSE(player.sees("+ 5"));
}

TEST(ImpatientHands, WhatTheSettingsHaveAppliedWhenTheyGoIsSaved) {
    Player player;
    // The effects switch is tapped before closing and the music switch after it. Whether the late
    // tap still counts is left open: the saved value only has to match the live one.
    player.goTo("main").tap("setting").wait(1s).tap("sfx").tap("closeBtn").tap("music").wait(1s);
    EXPECT_TRUE(player.saved().isSFXMuted);
    EXPECT_EQ(player.saved().isBGMMuted, Zentavio::userData.isBGMMuted);
}

TEST(ImpatientHands, APressThatBeganDuringTheMarkDoesNotAnswerTheNextQuestion) {
    // Functions rather than points, because an answer's place can be looked up only once its game
    // is on the screen.
    const std::map<std::string, Point (*)()> answers{
        {"speedCalculation", lastTouchable<ButtonWood>},  {"blockCounting", lastTouchable<ButtonWood>},
        {"laneLine", [] { return placeOf("arrowFup"); }}, {"findingBanana", [] { return placeOf("grass"); }},
        {"blindedPicture", lastTouchable<SquareButton>},  {"whoRideOn", lastTouchable<AnswerTile>},
        {"movingShadows", lastTouchable<AnswerTile>},     {"matchingPieces", lastTouchable<AnswerTile>},
        {"memoryCards", lastTouchable<AnswerTile>}};
    for (const auto& [game, answer] : answers) {
        Player player;
        reachMark(player, game);
        // The place is taken and pressed while the mark shows; the finger then stays down until
        // the next question is ready.
        waitForQuestion(player.press(answer()));
        const int score = player.game().scoreBoard->score;
        player.release().wait(2s);
        EXPECT_EQ(player.game().scoreBoard->score, score) << game;
        EXPECT_EQ(player.device.audio.timesPlayed("wrong"), 0) << game;
    }
}

TEST(ImpatientHands, ANewQuestionSparesAPressOnPauseAndTheFingerThatSlidesOverCards) {
    Player player;
    reachMark(player, "blockCounting");
    waitForQuestion(player.press(placeOf("pause"))).release();
    EXPECT_TRUE(find<PausePanel>());

    Bot::forCurrentGame(player.startGame("findingSameCards"))->playUntil(isMarkShowing);
    const int score = waitForQuestion(player).game().scoreBoard->score;
    // The finger goes by way of a point away from the cards, so that it enters each card anew
    // without being lifted.
    for (const Point card : pairedUp(openCards()))
        player.moveTo(Point{320, 1100}).moveTo(card);
    // Either a changed score or a mark on the screen proves that the slide turned cards; only the
    // untouched state fails.
    EXPECT_NE(std::pair(player.game().scoreBoard->score, isMarkShowing()), std::pair(score, false));
}

TEST(ImpatientHands, TheNextLaneKeyMayBePressedWhileTheCarDrives) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("laneLine"));
    bot->answerRight(6); // from here on two tiles are covered
    player.wait(0.5s);
    // Counted before the bot's next key, so that the drive it starts and the one from the key held
    // meanwhile make two more.
    const int keys = player.device.audio.timesPlayed("carDriving");
    bot->playUntil([] { return MiniGameBase::isValidating; });
    waitForQuestion(player.press(placeOf("arrowFup"))).release();
    EXPECT_EQ(player.device.audio.timesPlayed("carDriving"), keys + 2);
}

} // namespace
} // namespace support
