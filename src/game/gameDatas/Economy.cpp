/*
 * Turns a finished game's score into rewards and books them for the player. `Earnings::of` works
 * out the sums; `pay` adds the coins, counts the game towards the next level, updates the records,
 * saves, and then reports to the leaderboards.
 */
#include "game/gameDatas/Economy.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Zentavio.h"
#include "game/gameDatas/UserDataParser.h"
#include "game/utils/Leaderboards.h"

#include <algorithm>

namespace zentavio {
namespace {

void countGame(UserData& player) {
    // At the top level the counter is not reset and simply runs on.
    if (++player.levelUpTic == Zentavio::LEVEL_UP_INTERVAL && player.level < UserData::MAX_LEVEL) {
        ++player.level;
        player.levelUpTic = 0;
        player.isLevelUped = true;
    }
}

} // namespace

// A score of 50000 at level 10 earns 5000 extra, so 55000 in all: 55000 / 3000 = 18 coins and
// 55000 / 20000 = 2 stars.
Earnings Earnings::of(int score, int playerLevel) {
    const int levelReward = roundHalfUp(static_cast<double>(score) * playerLevel / 100);
    const int total = score + levelReward;
    return {levelReward, total, std::min(total / SCORE_TO_COINT_RATE, MAX_COINS),
            std::clamp(total / SCORE_TO_STAR_RATE, 1, 3)};
}

int correctAnswerRate(int rightAnswers, int wrongAnswers) {
    const int answers = rightAnswers + wrongAnswers;
    return answers == 0 ? 0 : roundHalfUp(100.0 * rightAnswers / answers);
}

Payment pay(const Earnings& earnings) {
    UserData& player = Zentavio::userData;
    player.coins += earnings.coins;
    countGame(player);

    MiniGameVO& record = *player.recordOf(Config::sltField, Config::sltMiniGameVO.value().id);
    const bool isNewBest = earnings.total > record.highScore;
    // Compared before the record is overwritten, or the new score would be measured against
    // itself.
    const bool isFieldBest = earnings.total > UserDataParser::getBestScoreInField(Config::sltField);
    if (isNewBest) {
        record.highScore = earnings.total;
        record.stars = earnings.stars;
    }
    if (isFieldBest)
        player.overalScore = UserDataParser::getOveralScore();
    Config::so->flush();

    const bool isOffline = isNewBest && !device().system.isNetworkConnected();
    if (isFieldBest && !isOffline && player.userName != Config::DEFAULT_USER_NAME) {
        reportFieldScore(Config::sltField, earnings.total);
        reportOveralScore(player.overalScore);
    }
    return {record.highScore, isNewBest, isOffline};
}

} // namespace zentavio
