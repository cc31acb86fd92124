#pragma once

#include "engine/ui/ScreenNavigator.h"
#include "game/Namespace.h"

namespace zentavio {

/// One step of the brain test.
class TestInstructionScreen : public Screen {
public:
    /// The field under test, as an index into `Zentavio::FIELDS_ARR`. It is not saved.
    static inline int toTestFiedInex = 0;
};

} // namespace zentavio
