#pragma once

namespace zentavio {

/// What a finished training game is worth.
struct Earnings {
    static constexpr int SCORE_TO_COINT_RATE = 3000;
    static constexpr int SCORE_TO_STAR_RATE = 20000;
    static constexpr int MAX_COINS = 50;

    static Earnings of(int score, int playerLevel);

    int levelReward, total, coins, stars;
};

/// In whole percent; 0 when there was no answer at all.
int correctAnswerRate(int rightAnswers, int wrongAnswers);

struct Payment {
    int best; // the game's personal best, now
    bool isNewBest;
    bool isOffline; // a new best could not be reported
};

/// Pays the earnings of the selected game into the live record, reports a better score, and saves.
Payment pay(const Earnings& earnings);

} // namespace zentavio
