/*
 * Shows a figure with a grid of tiles below it and counts the pieces found. makeNextQuiz resets
 * the count, fetches a puzzle and fills both parts from it; each accepted tap then goes to
 * piecesContainer for checking. Right taps use up tiles until solvedPieces reaches the number of
 * pieces, while one wrong tap ends the puzzle.
 */
#include "game/miniGames/preceptionGames/MatchingPieces.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/comps/common/Frames.h"

namespace zentavio {
namespace {

constexpr Rect FRAME{97, 240, 446, 446};
constexpr float registerX = FRAME.x + FRAME.width / 2, registerY = FRAME.y + FRAME.height / 2;
constexpr float TILES_Y = 706, TILE_GAP = 10;
constexpr int TILE_COLS = 3;

} // namespace

void MatchingPieces::initializeGame() {
    AnswerTile::signal.connect(*this, [this](AnswerTile& tile) {
        if (!isValidating)
            piecesContainer->checkAnswer(tile.id) ? pieceRightHandler(tile) : pieceWrongHandler();
    });
    bg->addBgImage(gameTexture("workbench"), 1);
    addAt<PinkFrameDark>(FRAME.origin(), FRAME.size(), true).touchable = false;
    piecesContainer = &addAt<matchingPieces::PiecesContainer>({registerX, registerY});
    btnsConatainer = &addAt<Container>({0, TILES_Y});
    setDisplayOrder();
}

void MatchingPieces::makeNextQuiz() {
    solvedPieces = 0;
    // Levels above the top one go on drawing puzzles of the top level.
    crtDatasArr = levelData.getData(std::min(level, MatchingPiecesLevelData::TOP_LEVEL), rng());
    piecesContainer->makeQuiz(crtDatasArr.pieces);
    layOutTiles(crtDatasArr.choices);
}

// Takes a copy, so the shuffle leaves the choices in crtDatasArr as they were.
void MatchingPieces::layOutTiles(std::vector<std::string> choices) {
    Container& grid = *btnsConatainer;
    grid.removeChildren();
    rng().shuffle(choices);
    int cell = 0;
    for (const std::string& id : choices) {
        ButtonItem& tile = *itemPool.lendTo(grid);
        tile.updateForMatchingPieces(id);
        placeInGrid(tile, cell++, TILE_COLS, TILE_GAP);
    }
    // At full size, a third row would hang off the foot of the stage.
    grid.setScale(std::min(1.0F, (Config::appHeight - TILES_Y - TILE_GAP) / grid.localBounds().height));
    grid.x = (Config::appWidth - grid.width()) / 2;
}

void MatchingPieces::pieceRightHandler(AnswerTile& sltItem) {
    // Without its tile a piece cannot be tapped and counted twice.
    sltItem.removeFromParent();
    const std::size_t toSolvePieces = crtDatasArr.pieces.size();
    if (++solvedPieces == toSolvePieces)
        return signal.send(GameEvent::RIGHT_ANSWER);
    scorePartialStep();
}

void MatchingPieces::pieceWrongHandler() {
    // Goes before the signal, because the next makeNextQuiz overwrites crtDatasArr.
    levelData.returnToLevelDatas(crtDatasArr);
    signal.send(GameEvent::WRONG_ANSWER);
}

} // namespace zentavio
