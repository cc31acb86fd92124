/*
 * Covers the given area with a nearly clear black quad and plays a spinner at its centre, which
 * lets touches through to the quad.
 */
#include "game/comps/common/SpinerSP.h"

#include "engine/display/Shapes.h"
#include "game/comps/common/MenuClips.h"

namespace zentavio {

SpinerSP::SpinerSP(float width, float height, float veilAlpha) {
    const Size area{width, height};
    add<Quad>(area, BLACK, veilAlpha);
    auto& spinner = addCentered<SpinerMC>(area.center());
    spinner.touchable = false;
    spinner.play();
}

} // namespace zentavio
