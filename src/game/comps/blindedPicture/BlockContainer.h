#pragma once

#include "game/comps/blindedPicture/Block.h"
#include "game/gameDatas/PuzzleTable.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio::blindedPicture {

/// The picture board: it cuts a picture up, covers some pieces, and judges.
class BlockContainer : public Container {
public:
    static constexpr float BOARD_WH = 480;

    explicit BlockContainer(MiniGameBase& owner);

    /// Returns the pieces in reading order.
    std::vector<Block*> makeNewQuiz(int rowCols, int qMarks);
    /// True when the quiz has had its verdict.
    bool checkAnswer(const Block& block);

private:
    void addGrid(int rowCols);
    void takePartialStep();

    MiniGameBase& owner;
    std::vector<Rect> rectsArr;
    PuzzlePool<Rect> clonedArr;
    Rect crtRect;
    std::vector<Block*> qMarkedArr; // those still covered, in reading order
};

} // namespace zentavio::blindedPicture
