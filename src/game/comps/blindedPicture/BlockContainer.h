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
    /// Only while a cover is asked.
    void checkAnswer(const Block& block);
    /// From the making of a quiz until its verdict.
    bool isAsking() const { return crtQmarkedBlock != nullptr; }

    platform::PixelRect crtRect; // where the quiz's picture is on the sheet

private:
    void addGrid(int rowCols);
    void askCover();

    MiniGameBase& owner;
    std::vector<platform::PixelRect> rectsArr;
    PuzzlePool<platform::PixelRect> clonedArr;
    Texture picture;                // the quiz's: the screen never holds the whole sheet
    std::vector<Block*> qMarkedArr; // in reading order
    std::size_t crtQmarkIndex = 0;  // how many of them have been uncovered
    Block* crtQmarkedBlock = nullptr;
};

} // namespace zentavio::blindedPicture
