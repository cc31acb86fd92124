#pragma once

#include "game/models/UnitTestVO.h"
#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The brain test's welcome, with the chart of the last test.
class TestMainScreen : public MenuScreen {
public:
    /// The results as they were at START, in the order of the chart's axes, for the grey polygon.
    static inline std::vector<UnitTestVO> prevTestedUnitTestVosArr;

    TestMainScreen();
};

} // namespace zentavio
