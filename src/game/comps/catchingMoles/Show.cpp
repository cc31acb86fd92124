/*
 * Draws up a question's moles: distinct holes, a random share of bombs of at most half, and the
 * order and pace of appearance.
 */
#include "game/comps/catchingMoles/Show.h"

namespace zentavio::catchingMoles {

Show makeShow(int level, Random& random) {
    constexpr int LAST_FIXED_LEVEL = 6;
    // Level 3 gives 5 moles, level 6 gives 8.
    const int moles = level <= LAST_FIXED_LEVEL ? level + 2 : random.integer(5, 8);
    int bombs = random.integer(0, moles / 2);

    Show show;
    // The first holes get the bombs, so the shuffle below must follow.
    for (const int hole : random.distinct(moles, NUM_HOLES))
        show.order.push_back({hole, bombs-- > 0});
    random.shuffle(show.order);
    show.tracks = moles > 4 && random.coinFlip() ? 2 : 1;
    return show;
}

} // namespace zentavio::catchingMoles
