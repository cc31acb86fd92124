#pragma once

#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The first step of training: the five fields around the chart of the last brain test.
class FieldSelectScreen : public MenuScreen {
public:
    static constexpr auto FIELD_SELECTED = "fieldSelected";

    FieldSelectScreen();
};

} // namespace zentavio
