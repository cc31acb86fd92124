/*
 * Sends a score to the service that fits the OS.
 */
#include "game/utils/Leaderboards.h"

#include "engine/Services.h"
#include "game/Config.h"

namespace zentavio {
namespace {

void report(const std::string& leaderboard, std::string_view category, int score) {
    // Android goes by the leaderboard's id, iOS by the category name. Without a matching service
    // the score is dropped silently.
    if (Config::osName == Config::OS_ANDROID && device().games)
        device().games->submitScore(leaderboard, score);
    else if (Config::osName == Config::OS_IOS && device().categoryScores)
        device().categoryScores->reportScore(std::string{category}, score);
}

} // namespace

void reportFieldScore(std::string_view field, int score) {
    report(Config::leaderboardOf(field), field, score);
}

void reportOveralScore(int score) {
    report(Config::LB_overal, "overal", score);
}

} // namespace zentavio
