// The rows of the coin quiz: random trays, kept when they are a move or two from balance.
#include "puzzles/Tables.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace puzzles {
namespace {

using Tray = std::vector<int>;

struct Level {
    int rows;
    std::vector<int> values;
    int lowestTotal, highestTotal;
    int fewestCoins, mostCoins;
    int twoMoveRows = 0;
};
const std::vector<Level> LEVELS{
    {19, {10, 50}, 60, 160, 4, 8, 4},
    {19, {10, 50, 100}, 180, 280, 5, 10},
    {19, {10, 50, 100}, 300, 500, 7, 11},
    {18, {10, 50, 100, 500}, 1200, 3200, 8, 12},
    {20, {50, 100, 500, 500}, 3400, 5400, 10, 14},
};

int sumOf(const Tray& tray) {
    return std::accumulate(tray.begin(), tray.end(), 0);
}

Tray drawTray(const Level& level, Random& random) {
    Tray tray(random.integer(1, 8));
    std::ranges::generate(tray, [&] { return random.pick(level.values); });
    return tray;
}

/// Each coin with the sign of its tray, in an order that does not depend on the layout.
std::multiset<int> signedCoins(const Tray& upper, const Tray& lower) {
    std::multiset<int> coins{upper.begin(), upper.end()};
    for (const int value : lower)
        coins.insert(-value);
    return coins;
}

/// 3 stands for any more than two.
int movesToBalance(const std::multiset<int>& coins) {
    const int excess = std::accumulate(coins.begin(), coins.end(), 0);
    if (excess == 0)
        return 0;
    if (coins.contains(excess / 2))
        return 1;
    for (auto first = coins.begin(); first != coins.end(); ++first)
        if (std::find(std::next(first), coins.end(), excess / 2 - *first) != coins.end())
            return 2;
    return 3;
}

/// The first two rows take the ends of the level's range.
bool suitsRow(const Level& level, int index, int total, int coins) {
    const int low = index == 1 ? level.highestTotal : level.lowestTotal;
    const int high = index == 0 ? level.lowestTotal : level.highestTotal;
    return total >= low && total <= high && coins >= level.fewestCoins && coins <= level.mostCoins;
}

std::vector<Json> makeLevel(const Level& level, Random& random) {
    std::vector<Json> rows;
    std::set<std::multiset<int>> seen;
    while (std::ssize(rows) < level.rows) {
        const int index = static_cast<int>(rows.size());
        const Tray upper = drawTray(level, random), lower = drawTray(level, random);
        const int total = sumOf(upper) + sumOf(lower);
        const auto coins = signedCoins(upper, lower);
        const int moves = index < level.rows - level.twoMoveRows ? 1 : 2;
        if (suitsRow(level, index, total, static_cast<int>(coins.size())) && movesToBalance(coins) == moves &&
            seen.insert(coins).second)
            rows.push_back(list(upper, lower, total));
    }
    return rows;
}

const bool REGISTERED = registerTable("coins", [](Random& random) {
    std::vector<std::vector<Json>> levels(LEVELS.size());
    std::ranges::transform(LEVELS, levels.begin(),
                           [&](const Level& level) { return makeLevel(level, random); });
    return levelsFile(levels);
});

} // namespace
} // namespace puzzles
