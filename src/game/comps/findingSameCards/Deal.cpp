/*
 * Deals a level's pairs, fills the other places with one decoy type, and shuffles them all.
 */
#include "game/comps/findingSameCards/Deal.h"

#include <algorithm>

namespace zentavio::findingSameCards {
namespace {

constexpr int TOP_LEVEL = 3;

int drawDecoy(const std::vector<int>& typesInUse, Random& random) {
    for (;;) {
        const int decoy = random.integer(0, NUM_CARD_TYPES - 1);
        // A decoy is refused only if every pair has its type: pairs of type 4 alone rule out 4,
        // but pairs of 4 and 7 allow it.
        if (std::ranges::any_of(typesInUse, [decoy](int type) { return type != decoy; }))
            return decoy;
    }
}

} // namespace

Deal makeDeal(int level, Random& random) {
    const int typeCount = std::min(level, TOP_LEVEL);
    const std::vector<int> types = random.distinct(typeCount, NUM_CARD_TYPES);
    Deal deal{.pairs = random.integer(1, typeCount + 1)};

    std::vector<int> pairTypes(deal.pairs);
    std::ranges::generate(pairTypes, [&] { return random.pick(types); });
    deal.cards.fill({.type = drawDecoy(pairTypes, random)});
    for (int i = 0; i < 2 * deal.pairs; ++i)
        deal.cards[i] = {pairTypes[i / 2], true};
    random.shuffle(deal.cards);
    return deal;
}

} // namespace zentavio::findingSameCards
