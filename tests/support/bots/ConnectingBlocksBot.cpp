#include "game/comps/connectingBlocks/Block.h"
#include "support/Bot.h"
#include "support/PathSolver.h"

namespace support {
namespace {

using namespace connectingBlocks;

class ConnectingBlocksBot : public Bot {
public:
    using Bot::Bot;

private:
    static Block* blockAt(Cell cell) { return findAll<Block>().at(cell.row * SIDE + cell.col); }

    static Puzzle readBoard() {
        std::map<char, std::vector<Cell>> byAnimal; // the five names differ in their first letters
        for (int i = 0; i < SIDE * SIDE; ++i)
            if (const auto* figure = find<MovieClip>(blockAt({i / SIDE, i % SIDE})))
                byAnimal[figure->texture().name().front()].push_back({i / SIDE, i % SIDE});
        Puzzle puzzle;
        for (const auto& [animal, cells] : byAnimal)
            puzzle.push_back({cells.at(0), cells.at(1)});
        return puzzle;
    }

    void draw(const Path& path) {
        player.press(Player::centerOf(*blockAt(path.front())));
        for (const Cell cell : path)
            if (!isRoundOver())
                player.moveTo(Player::centerOf(*blockAt(cell)));
        player.release();
    }

    void playQuestion(bool isRight) override {
        if (!think())
            return;
        const Puzzle puzzle = readBoard();
        const PathSolver::Solution paths = PathSolver::solve(puzzle).at(0);
        if (!isRight)
            return draw({paths[0][0], paths[0][1], paths[0][0]});
        for (const Path& path : paths)
            if (&path == &paths.front() || think())
                draw(path);
        waitUntil([] { return findLabelled("right"); });
        waitUntil([] { return !findLabelled("right"); });
        player.step(2);
    }
};

const bool REGISTERED = registerBot<ConnectingBlocksBot>("connectingBlocks");

} // namespace
} // namespace support
