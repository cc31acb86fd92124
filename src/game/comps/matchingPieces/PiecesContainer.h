#pragma once

#include "game/comps/common/EffectClips.h"
#include "game/gameDatas/MatchingPiecesLevelData.h"

namespace zentavio::matchingPieces {

/// The figure, placed by its centre. Its pieces are black until they are found.
class PiecesContainer : public Container {
public:
    PiecesContainer();

    void makeQuiz(const std::vector<MatchingPiecesLevelData::Piece>& pieces);
    /// Whether the figure has this piece. If so, an explosion lays its colours bare.
    bool checkAnswer(const std::string& id);

private:
    SpritePool<BombA> bombAEffectPool{this, 2};
    std::vector<Image*> piecesArr;
};

} // namespace zentavio::matchingPieces
