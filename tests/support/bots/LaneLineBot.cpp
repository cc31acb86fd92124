/*
 * Steers the car through the covered tiles one by one. It finds the blinking cover, takes the
 * car's entry side from it, and tries the keys from left to right until one leads on, or fails to
 * for a wrong answer. A right answer repeats this until no cover is left.
 */
#include "game/comps/laneLine/LaneLineBlockContainer.h"
#include "support/Bot.h"

#include <cmath>

namespace support {
namespace {

using namespace laneLine;

class LaneLineBot : public Bot {
public:
    using Bot::Bot;

private:
    // Relies on findAll giving the tiles row by row: cell (1, 2) is number COLS + 2.
    static LaneLineBlock* tileAt(Cell cell) { return findAll<LaneLineBlock>().at(cell.r * COLS + cell.c); }

    /// A question mark points the way in which the car will enter.
    static Side entryOf(const LaneLineQmark& cover) {
        // Each quarter turn is one side, and rounding absorbs small errors in the angle.
        return opposite(static_cast<Side>(std::lround(cover.rotation / (PI / 2))));
    }

    /// Left, ahead and right, as the driver sees them, are the next three sides clockwise from the entry.
    static Side exitFor(int key, Side entry) {
        // From entry 3, key 0 gives (3 + 1 + 0) % 4 = 0 and key 2 gives 2.
        return static_cast<Side>((static_cast<int>(entry) + 1 + key) % 4);
    }

    static std::optional<Cell> blinkingCell() {
        for (int i = 0; i < ROWS * COLS; ++i) {
            auto* cover = find<LaneLineQmark>(tileAt({i / COLS, i % COLS}));
            // Only the cover's last child fades, so nothing is found while it is fully opaque, and
            // the caller waits for the next blink.
            if (cover && cover->childList().back()->alpha < 1)
                return Cell{i / COLS, i % COLS};
        }
        return {};
    }

    static bool roadGoesOn(Cell cell, Side side) {
        // Leaving the board counts only at the side where the exit arrow stands.
        if (!cell.beyond(side).isOnBoard())
            return findLabelled("arrowExit")->position() == tileAt(cell)->sidePoint(side);
        LaneLineBlock* next = tileAt(cell.beyond(side));
        // For a covered neighbour its question mark decides: the car must enter it from this cell.
        if (const auto* cover = find<LaneLineQmark>(next))
            return entryOf(*cover) == opposite(side);
        // The last character of the picture's name is the digit that tells exitOf which road it
        // is.
        return exitOf(picturesIn(next).front().back() - '0', opposite(side)).has_value();
    }

    void playQuestion(bool isRight) override {
        constexpr std::array KEY_PICTURES{"arrowLup", "arrowFup", "arrowRup"};
        for (bool hasMore = true; hasMore;) {
            if (!think() || !waitUntil([] { return blinkingCell().has_value(); }))
                return;
            const Cell cell = blinkingCell().value();
            const Side from = entryOf(*find<LaneLineQmark>(tileAt(cell)));
            int key = 0;
            while (roadGoesOn(cell, exitFor(key, from)) != isRight)
                ++key;
            player.tap(KEY_PICTURES.at(key));
            hasMore = isRight && find<LaneLineQmark>();
        }
        waitForInput();
    }
};

const bool REGISTERED = registerBot<LaneLineBot>("laneLine");

} // namespace
} // namespace support
