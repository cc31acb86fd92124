/*
 * Shows the running score and round of a game. The game calls update with the points of a round;
 * score and round are kept as numbers here, and the text fields are rewritten from them until the
 * board is closed.
 */
#include "game/comps/common/ScoreBoard.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {
namespace {

// Time bonuses can make a round endless. Five such scores, doubled by the level reward, still make an int.
constexpr int HIGHEST_SCORE = 200'000'000;

// Seven digits need the smaller font: 999,999 is still drawn at 72 and 1,000,000 at 60.
TextStyle scoreStyle(int score) {
    return {
        .font = "VAGblue", .size = score > 999'999 ? 60.0F : 72.0F, .color = WHITE, .hAlign = HAlign::Right};
}

} // namespace

ScoreBoard::ScoreBoard() {
    touchable = false;
    add<Image>(sharedTexture("topBg"));
    addAt<Image>({136, 19}, sharedTexture("scoreBg"));
    addAt<Image>({416, 19}, sharedTexture("roundBg"));
    scoreText = &addAt<TextField>({152, 16}, Size{236, 76}, "0", scoreStyle(score));
    roundText = &addAt<TextField>({428, 19}, Size{86, 70}, "1",
                                  TextStyle{.font = "VAGgreen", .size = 50, .color = WHITE});
}

void ScoreBoard::update(int points, bool increaseRound) {
    if (isClosed)
        return;
    // The cap is applied after the addition, so the stored score stays at or below 200,000,000
    // whatever the bonus.
    score = std::min(score + points, HIGHEST_SCORE);
    scoreText->setStyle(scoreStyle(score));
    scoreText->setText(Config::nfEN(score));
    if (increaseRound)
        roundText->setText(std::to_string(++round));
    // Outside the test mode an update marks the booster as consumed, even one that adds no points.
    if (Zentavio::gameMode != Zentavio::TEST_MODE)
        MiniGameBase::isBoosterConsumed = true;
}

} // namespace zentavio
