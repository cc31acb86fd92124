#pragma once

#include "game/comps/connectingBlocks/Block.h"
#include "game/comps/connectingBlocks/Paths.h"
#include "support/Player.h"

#include <map>

// The board of the connecting game, as a player sees it.
namespace support {

inline connectingBlocks::Block* blockAt(connectingBlocks::Cell cell) {
    return findAll<connectingBlocks::Block>().at(cell.row * connectingBlocks::SIDE + cell.col);
}

inline Point centreOf(connectingBlocks::Cell cell) {
    return Player::centerOf(*blockAt(cell));
}

inline connectingBlocks::Puzzle readConnectingBoard() {
    using namespace connectingBlocks;
    std::map<char, Path> byAnimal; // the five names differ in their first letters
    for (int i = 0; i < SIDE * SIDE; ++i)
        if (const auto* figure = find<MovieClip>(blockAt({i / SIDE, i % SIDE})))
            byAnimal[figure->texture().name().front()].push_back({i / SIDE, i % SIDE});
    connectingBlocks::Puzzle puzzle;
    for (const auto& [animal, cells] : byAnimal)
        puzzle.push_back({cells.at(0), cells.at(1)});
    return puzzle;
}

} // namespace support
