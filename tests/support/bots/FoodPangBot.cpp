/*
 * Tries swaps on copies of the board and rates each by the group it would make. A right answer
 * plays the best swap or taps an item, a wrong one plays the worst swap. It reads the board only
 * when the engine is unlocked and no cell lacks a gem, since a board still in motion would give
 * false ratings.
 */
#include "support/Bot.h"
#include "support/DessertBoard.h"

namespace support {
namespace {

using namespace foodPang;

struct Swap {
    Cell cell, direction;
    std::size_t groupSize;
};

std::vector<Swap> swapsOn(const Board& board) {
    std::vector<Swap> swaps;
    for (const Cell cell : ALL_CELLS)
        for (const Cell direction : DIRECTIONS) {
            const Cell other = cell + direction;
            // Items are used by tapping, so no swap starts from one.
            if (!other.isOnBoard() || isItem(board[cell]))
                continue;
            Board after = board;
            std::swap(after[cell], after[other]);
            // A swap can make a group at either end, and the larger one counts: sizes 3 and 0 give
            // 3.
            swaps.push_back(
                {cell, direction, std::max(groupAt(after, cell).size(), groupAt(after, other).size())});
        }
    return swaps;
}

/// Makes the largest group it can, and saves its items until it has three or no move.
class FoodPangBot : public Bot {
public:
    using Bot::Bot;

private:
    static bool isAtRest() {
        if (dessertGame().engine.isLocked)
            return false;
        const Board board = boardInSight();
        return std::ranges::none_of(ALL_CELLS, [&](Cell cell) { return board[cell] == NO_GEM; });
    }

    void playQuestion(bool isRight) override {
        if (!waitUntil(isAtRest) || !think())
            return;
        const Board board = boardInSight();
        const Cells items = itemsOn(board);
        const std::vector<Swap> swaps = swapsOn(board);
        // Among equal ratings, minmax takes the first swap as worst and the last as best.
        const auto [worst, best] = std::ranges::minmax(swaps, {}, &Swap::groupSize);
        const Swap swap = isRight ? best : worst;
        if (isRight && (items.size() >= 3 || best.groupSize == 0))
            player.tap(centerOf(items.at(0)));
        else
            swipeCell(player, swap.cell, swap.direction);
        player.wait(0.15s);
    }
};

const bool REGISTERED = registerBot<FoodPangBot>("foodPang");

} // namespace
} // namespace support
