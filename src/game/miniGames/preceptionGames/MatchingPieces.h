#pragma once

#include "game/comps/matchingPieces/PiecesContainer.h"
#include "game/comps/whoRideOn/ButtonItem.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A black figure is made of pieces; the player taps them all, and leaves the one that does not belong.
class MatchingPieces : public MiniGameBase {
public:
    MatchingPieces() : MiniGameBase(50, 300) {}

private:
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void layOutTiles(std::vector<std::string> choices);
    void pieceRightHandler(AnswerTile& sltItem);
    void pieceWrongHandler();

    SpritePool<ButtonItem> itemPool{this, 7};
    MatchingPiecesLevelData levelData;
    MatchingPiecesLevelData::Puzzle crtDatasArr;
    std::size_t solvedPieces = 0;
    matchingPieces::PiecesContainer* piecesContainer = nullptr;
    Container* btnsConatainer = nullptr;
};

} // namespace zentavio
