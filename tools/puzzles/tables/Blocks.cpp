// The piles of block counting. They grow from the back corner, so that no gap hides behind a stack, and at
// least half of the top of every stack shows.
#include "game/gameDatas/BlockCountingLevelData.h"
#include "puzzles/Tables.h"

#include <algorithm>
#include <optional>

namespace puzzles {
namespace {

using Data = zentavio::BlockCountingLevelData;

constexpr int SIDE = 5; // cells whose row and column add up to this or more would reach the keys
constexpr int MOST_ROWS_IN_ALL = 13;

struct Level {
    int piles;
    int fewestLayers, mostLayers;
    int mostRows;
    int fewestCubes, mostCubes;
    int halfHiddenTops;
};
constexpr std::array LEVELS{Level{26, 1, 4, 5, 3, 12, 0}, Level{20, 2, 4, 3, 7, 12, 0},
                            Level{20, 2, 5, 3, 10, 18, 1}, Level{22, 3, 5, 3, 11, 21, 2}};

/// The one pile with a cube above a gap.
const Data::Pile ARCH{{{0, 5, 0, 0, 5}}, {{1, 1, 1, 5, 5}}, {{5, 2, 5, 5, 5}}};

/// How many cubes stand on each cell of the floor.
struct Stacks {
    std::array<std::array<int, SIDE>, SIDE> heights{};

    int at(int row, int col) const { return row < SIDE && col < SIDE ? heights[row][col] : 0; }

    /// 0 to 2. Along the line of sight, a stack one step nearer must be one cube higher to get in the way.
    int hiddenHalves(int row, int col) const {
        bool left = false, right = false;
        for (int step = 1; step < SIDE; ++step) {
            const int blocking = at(row, col) + step;
            if (at(row + step, col + step) >= blocking)
                return 2;
            left = left || at(row + step, col + step - 1) >= blocking;
            right = right || at(row + step - 1, col + step) >= blocking;
        }
        return (left ? 1 : 0) + (right ? 1 : 0);
    }

    bool isFair(int halfHiddenTops) const {
        for (int row = 0; row < SIDE; ++row)
            for (int col = 0; col < SIDE; ++col) {
                if (at(row, col) == 0 && at(row + 1, col) + at(row, col + 1) > 0)
                    return false;
                const int hidden = at(row, col) > 0 ? hiddenHalves(row, col) : 0;
                halfHiddenTops -= hidden;
                if (hidden == 2)
                    return false;
            }
        return halfHiddenTops >= 0;
    }

    Data::Layer layer(int index) const {
        Data::Layer rows;
        for (int row = 0; row < SIDE; ++row)
            for (int col = 0; col < SIDE; ++col)
                if (at(row, col) > index) {
                    rows.resize(row + 1, {Data::EMPTY, Data::EMPTY, Data::EMPTY, Data::EMPTY, Data::EMPTY});
                    rows[row][col] = index;
                }
        return rows;
    }
};

/// Adds cubes at random while the pile stays fair. It may get stuck, or turn out another shape than asked.
std::optional<Data::Pile> tryPile(const Level& level, int cubes, int layers, Random& random) {
    const int rows = random.integer(1, level.mostRows), cols = random.integer(2, SIDE);
    Stacks stacks;
    for (int tries = 0; cubes > 0 && tries < 500; ++tries) {
        const int row = random.integer(0, rows - 1), col = random.integer(0, cols - 1);
        Stacks grown = stacks;
        if (row + col < SIDE && ++grown.heights[row][col] <= layers && grown.isFair(level.halfHiddenTops)) {
            stacks = grown;
            --cubes;
        }
    }
    Data::Pile pile;
    std::size_t rowsInAll = 0;
    for (int index = 0; index < layers; ++index)
        rowsInAll += pile.emplace_back(stacks.layer(index)).size();
    // Piles of a single row come out most easily, and are the dullest.
    const bool isDull = rows == 1 && random.integer(0, 3) > 0;
    if (cubes > 0 || pile.back().empty() || std::ssize(pile[0]) < rows || rowsInAll > MOST_ROWS_IN_ALL ||
        isDull)
        return {};
    return pile;
}

/// The counts rise evenly through the table, while the heights take turns.
std::vector<Json> makeLevel(const Level& level, std::vector<Data::Pile> piles, Random& random) {
    while (std::ssize(piles) < level.piles) {
        const int index = static_cast<int>(piles.size());
        const int cubes = level.fewestCubes + index * (level.mostCubes - level.fewestCubes + 1) / level.piles;
        const int layers = level.fewestLayers + index % (level.mostLayers - level.fewestLayers + 1);
        const auto pile = tryPile(level, cubes, std::min(layers, cubes - 1), random);
        if (pile && std::ranges::find(piles, *pile) == piles.end())
            piles.push_back(*pile);
    }
    return {piles.begin(), piles.end()};
}

const bool REGISTERED = registerTable("blocks", [](Random& random) {
    return levelsFile({makeLevel(LEVELS[0], {}, random), makeLevel(LEVELS[1], {ARCH}, random),
                       makeLevel(LEVELS[2], {}, random), makeLevel(LEVELS[3], {}, random)});
});

} // namespace
} // namespace puzzles
