/*
 * Reads the puzzle off the board, takes the first solution that PathSolver finds and draws its
 * paths one after another, each in a single drag. A wrong answer goes from the first cell of the
 * first path to the second and back.
 */
#include "support/Bot.h"
#include "support/ConnectingBoard.h"
#include "support/PathSolver.h"

namespace support {
namespace {

using namespace connectingBlocks;

class ConnectingBlocksBot : public Bot {
public:
    using Bot::Bot;

private:
    void draw(const Path& path) {
        player.press(centreOf(path.front()));
        // The round can end in the middle of a path; the remaining moves are then dropped, but the
        // press is still released.
        for (const Cell cell : path)
            if (!isRoundOver())
                player.moveTo(centreOf(cell));
        player.release();
    }

    void playQuestion(bool isRight) override {
        if (!think())
            return;
        const Puzzle puzzle = readConnectingBoard();
        const PathSolver::Solution paths = PathSolver::solve(puzzle).at(0);
        if (!isRight)
            return draw({paths[0][0], paths[0][1], paths[0][0]});
        // The first path uses the pause already taken above; each later one has its own.
        for (const Path& path : paths)
            if (&path == &paths.front() || think())
                draw(path);
        // The mark has to appear first, or the wait for it to go would end at once.
        waitUntil([] { return findLabelled("right"); });
        waitUntil([] { return !findLabelled("right"); });
        player.step(2);
    }
};

const bool REGISTERED = registerBot<ConnectingBlocksBot>("connectingBlocks");

} // namespace
} // namespace support
