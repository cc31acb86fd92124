#pragma once

#include "game/comps/blindedPicture/BlockContainer.h"
#include "game/comps/blindedPicture/SquareButtonTypeSP.h"

namespace zentavio {

/// Pieces of a picture are covered; the player finds each among four tiles.
class BlindedPicture : public MiniGameBase {
public:
    BlindedPicture() : MiniGameBase(300, 300) {}

private:
    using SquareButtonTypeSP = blindedPicture::SquareButtonTypeSP;

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;
    void onTile(SquareButtonTypeSP& tile);

    blindedPicture::BlockContainer* blockContainer = nullptr;
    std::vector<SquareButtonTypeSP*> btnArr;
};

} // namespace zentavio
