/*
 * Stacks a frame, a picture and a cover, and switches the cover to hide or show the picture.
 */
#include "game/comps/memoryCards/Card.h"

#include "game/miniGames/MiniGameBase.h"

#include <algorithm>

namespace zentavio::memoryCards {
namespace {

constexpr Size SIZE = AnswerTile::SIZE;

} // namespace

Qmark::Qmark() {
    add<SquareFrame>().show("frame_up", SIZE);
    addCentered<Image>(SIZE.center(), sharedTexture("qMark"));
}

Card::Card() {
    add<SquareFrame>().show("frame_up", SIZE);
    picture = &addAt<Image>(SIZE.center());
    cover = &add<Qmark>();
}

void Card::update(const std::string& pictureName, const std::vector<std::string>& qMarksArr) {
    id = pictureName;
    picture->setTexture(gameTexture(id));
    picture->centerPivot();
    // The card is only marked here; the cover stays off until showQmark().
    cover->visible = false;
    hasQmark = std::ranges::count(qMarksArr, id) > 0;
}

void Card::showQmark() {
    // The flag is static, one lock for all cards: a fade closes it at its start and opens it at
    // its end, so covers should fade in together.
    MiniGameBase::isValidating = true;
    cover->visible = true;
    cover->alpha = 0;
    tween(*cover, 0.3s).fadeTo(1).then([] { MiniGameBase::isValidating = false; });
}

void Card::hideQmark() {
    cover->visible = hasQmark = false;
}

} // namespace zentavio::memoryCards
