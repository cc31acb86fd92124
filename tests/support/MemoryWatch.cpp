/*
 * Reads the memory games off the visible nodes and turns what it finds into stage points that a
 * test can tap later, when the pictures are covered again. openCards is a snapshot of one moment,
 * whereas MoleNotes gathers over time: look has to be called again and again while the moles show,
 * and emptyHole is asked afterwards.
 */
#include "support/MemoryWatch.h"

#include "game/comps/catchingMoles/MoleHole.h"
#include "game/comps/findingSameCards/FlippingCard.h"

namespace support {
namespace {

using catchingMoles::MoleHole;
using catchingMoles::MoleSP;
using findingSameCards::FlippingCard;

// Measured from the hole and not from the moving mole, so the same resting hole gives the same
// point each time and holds can compare exactly.
Point openingOf(const MoleHole& hole) {
    return hole.localToStage({0, -50});
}

bool holds(const std::vector<Point>& places, Point place) {
    return std::ranges::find(places, place) != places.end();
}

} // namespace

bool isMarkShowing() {
    return findLabelled("right") || findLabelled("wrong");
}

OpenCards openCards() {
    OpenCards cards;
    // The first picture drawn on a card decides, so each visible card must show at least one.
    for (FlippingCard* card : findAll<FlippingCard>())
        if (const std::string picture = picturesIn(card).front(); picture != "front")
            cards[picture].push_back(Player::centerOf(*card));
    return cards;
}

// The map keeps equal pictures together: places 1 and 4 under one picture and 2 and 3 under the
// next come out as 1, 4, 2, 3.
std::vector<Point> pairedUp(const OpenCards& cards) {
    std::vector<Point> order;
    for (const auto& [picture, places] : cards)
        order.insert(order.end(), places.begin(), places.end());
    return order;
}

Point coveredCard() {
    return Player::centerOf(*findLabelled("front")->enclosing<FlippingCard>());
}

void MoleNotes::look() {
    for (MoleSP* mole : findAll<MoleSP>()) {
        const std::string& picture = mole->texture().name();
        const bool hasBomb = picture.starts_with("mole_bomb");
        // A mole that is still rising or shows another picture is passed over; a later look can
        // catch it.
        if (!mole->isFullyUp() || !(hasBomb || picture == "mole_default"))
            continue;
        std::vector<Point>& seen = hasBomb ? bombs : moles;
        if (const Point place = openingOf(*mole->enclosing<MoleHole>()); !holds(seen, place))
            seen.push_back(place);
    }
}

Point MoleNotes::emptyHole() const {
    for (const MoleHole* hole : findAll<MoleHole>())
        if (const Point place = openingOf(*hole); !holds(moles, place) && !holds(bombs, place))
            return place;
    throw std::runtime_error{"no hole stayed empty"};
}

} // namespace support
