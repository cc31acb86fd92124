/*
 * Places a button for each field id on its chart axis, 236 units out, and can tick them off by
 * index.
 */
#include "game/comps/common/menus/FieldRing.h"

namespace zentavio {

FieldRing::FieldRing() {
    constexpr float DISTANCE = 236;
    for (const std::string_view field : FIELD_IDS)
        buttons.push_back(&addAt<FieldSelectButton>(RadarChart::onAxis(field, DISTANCE), field));
}

// The index is not checked and must be below the number of buttons. The tick ignores touches so
// that the button under it still gets them.
void FieldRing::markDone(std::size_t field) {
    addCentered<Image>(buttons[field]->bounds().origin() + Point{18, 14}, sharedTexture("checked"))
        .touchable = false;
}

} // namespace zentavio
