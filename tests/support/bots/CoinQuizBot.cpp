#include "game/comps/coinQuiz/Coin.h"
#include "support/Bot.h"

#include <span>

namespace support {
namespace {

constexpr float BETWEEN_TRAYS = 605;

struct SeenCoin {
    const Node* node;
    int worth; // negative in the lower tray
};

/// Those of the fuller tray come first, since there is always room for them in the other.
std::vector<SeenCoin> lookAtCoins() {
    std::vector<SeenCoin> upper, lower;
    for (const Image* coin : findAll<coinQuiz::Coin>()) {
        const int value = std::stoi(coin->texture().name().substr(std::string_view{"coin"}.size()));
        const bool isUpper = Player::centerOf(*coin).y < BETWEEN_TRAYS;
        (isUpper ? upper : lower).push_back({coin, isUpper ? value : -value});
    }
    if (upper.size() < lower.size())
        std::swap(upper, lower);
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

int excessOf(const std::vector<SeenCoin>& coins) {
    int excess = 0;
    for (const SeenCoin& coin : coins)
        excess += coin.worth;
    return excess;
}

/// The first of exactly `moves` coins that even out `excess`; null if there are none.
const SeenCoin* firstMove(std::span<const SeenCoin> coins, int excess, int moves) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const int left = excess - 2 * coins[i].worth;
        if (moves == 1 ? left == 0 : firstMove(coins.subspan(i + 1), left, moves - 1) != nullptr)
            return &coins[i];
    }
    return nullptr;
}

class CoinQuizBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        if (!think())
            return;
        if (!isRight)
            return wasteMove();
        while (moveTowardsBalance() > 1)
            if (!waitForInput())
                return;
    }

    /// Returns how many moves were needed before this one.
    int moveTowardsBalance() {
        const auto coins = lookAtCoins();
        for (int moves = 1; moves <= std::ssize(coins); ++moves)
            if (const SeenCoin* coin = firstMove(coins, excessOf(coins), moves)) {
                toss(*coin);
                return moves;
            }
        throw std::runtime_error{"the trays cannot be balanced"};
    }

    void wasteMove() {
        const auto coins = lookAtCoins();
        for (const SeenCoin& coin : coins)
            if (2 * coin.worth != excessOf(coins))
                return toss(coin);
    }

    void toss(const SeenCoin& coin) {
        player.swipe(*coin.node, {0, coin.worth > 0 ? 80.0F : -80.0F}).wait(0.1s);
    }
};

const bool REGISTERED = registerBot<CoinQuizBot>("coinQuiz");

} // namespace
} // namespace support
