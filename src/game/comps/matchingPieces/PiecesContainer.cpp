/*
 * Builds a figure of blackened pictures and turns a piece white when its picture is named. The
 * texture names serve as ids. makeQuiz() replaces the children and piecesArr together, so that
 * checkAnswer() searches only the current pieces.
 */
#include "game/comps/matchingPieces/PiecesContainer.h"

#include "game/Main.h"

namespace zentavio::matchingPieces {

PiecesContainer::PiecesContainer() {
    touchable = false;
    Main::sfxManager.addSoundFor(*this, "woodBreak", *Main::assetManager);
}

void PiecesContainer::makeQuiz(const std::vector<MatchingPiecesLevelData::Piece>& pieces) {
    removeChildren();
    piecesArr.clear();
    for (const auto& [picture, left, top] : pieces) {
        auto& piece = addAt<Image>({static_cast<float>(left), static_cast<float>(top)}, gameTexture(picture));
        piece.tint = BLACK;
        piece.setScale(1.02F); // closes the seams
        piecesArr.push_back(&piece);
    }
    // Comes last because the centre depends on the pieces that were added.
    centerPivot();
}

bool PiecesContainer::checkAnswer(const std::string& id) {
    const auto found = std::ranges::find(piecesArr, id, [](Image* piece) { return piece->texture().name(); });
    if (found == piecesArr.end())
        return false;
    Image& crtPiece = **found;
    Main::sfxManager.playSound("woodBreak");
    playEffect(bombAEffectPool, *this, crtPiece.bounds().center(), 1.5F);
    crtPiece.tint = WHITE;
    return true;
}

} // namespace zentavio::matchingPieces
