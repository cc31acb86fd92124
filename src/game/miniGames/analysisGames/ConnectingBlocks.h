#pragma once

#include "game/comps/connectingBlocks/Block.h"
#include "game/gameDatas/ConnectingBlocksLevelData.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// The player joins each pair of animals with a path, and no two paths may cross.
class ConnectingBlocks : public MiniGameBase {
public:
    ConnectingBlocks();

private:
    using Cell = connectingBlocks::Cell;

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void onTouch(const Touch& touch);
    void begin(Cell cell);
    void enter(Cell cell);
    void finish();
    void countJoin();
    void countWrongMove();
    void showPaths();

    connectingBlocks::ConnectingBlocksLevelData levelData;
    connectingBlocks::Paths paths;
    std::vector<connectingBlocks::Item> items; // of the pairs
    std::map<Cell, connectingBlocks::Block*> blocks;
    Node* circle = nullptr;

    // Of the touch under way.
    int highlighted = connectingBlocks::Paths::NONE;
    connectingBlocks::Path joinedPath;
};

} // namespace zentavio
