#pragma once

#include "game/comps/common/RadarChart.h"
#include "game/controls/MenuButtons.h"

namespace zentavio {

/// The chart with the five field buttons beyond the ends of its axes.
class FieldRing : public Container {
public:
    FieldRing();

    /// Puts a tick on the field's button.
    void markDone(std::size_t field);

    RadarChart& chart = add<RadarChart>();
    std::vector<FieldSelectButton*> buttons; // in the order of the field ids
};

} // namespace zentavio
