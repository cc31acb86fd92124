/*
 * Lays out a covered picture above four tiles, deals pieces of each new picture to the tiles, and
 * hands the piece of a tapped tile to the block container for judging. A tap counts only while
 * input is open and the container is asking.
 */
#include "game/miniGames/analysisGames/BlindedPicture.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/comps/common/Frames.h"

namespace zentavio {

using namespace blindedPicture;

void BlindedPicture::initializeGame() {
    constexpr Point BOARD{78, 217};
    constexpr Size TILE{193, 193};
    constexpr float btnY = 731, secondRowY = btnY + 208;
    addAt<Quad>(BOARD, Size{BlockContainer::BOARD_WH, BlockContainer::BOARD_WH}, Config::COLOR_FRAME_BG)
        .touchable = false;
    blockContainer = &addAt<BlockContainer>(BOARD, *this);
    addAt<PinkFrame>({58, 197}, Size{524, 524}).touchable = false;
    for (const Point corner :
         {Point{117, btnY}, Point{332, btnY}, Point{117, secondRowY}, Point{332, secondRowY}}) {
        auto& tile = addCentered<SquareButtonTypeSP>(corner + TILE.center(), TILE, 180);
        tile.triggered.connect(*this, [this, &tile] { onTile(tile); });
        btnArr.push_back(&tile);
    }
    setDisplayOrder();
}

void BlindedPicture::makeNextQuiz() {
    // Level 2 asks for 2 pieces of a 2 by 2 picture, level 3 for 3 of a 3 by 3 one. The cap of 4
    // matches the number of tiles.
    const int rowCols = level < 3 ? 2 : 3, qMarkNum = std::min(level, 4);
    std::vector<Block*> pieces = blockContainer->makeNewQuiz(rowCols, qMarkNum);
    rng().shuffle(pieces);
    // Covered pieces go first, so the cut to four below drops none of the answers.
    std::stable_partition(pieces.begin(), pieces.end(), std::mem_fn(&Block::hasQmark));
    pieces.resize(btnArr.size());
    for (SquareButtonTypeSP* tile : btnArr)
        tile->drawExamImg(*rng().take(pieces));
}

void BlindedPicture::onTile(SquareButtonTypeSP& tile) {
    if (isValidating || !blockContainer->isAsking())
        return;
    tile.removeImage();
    Main::sfxManager.playSound("cowbell");
    tile.setScale(0.8F);
    tween(tile, 0.2s).scaleTo(1).ease(elasticInOut);
    blockContainer->checkAnswer(*tile.block);
}

} // namespace zentavio
