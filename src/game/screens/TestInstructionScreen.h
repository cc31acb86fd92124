#pragma once

#include "game/screens/MenuScreen.h"

namespace zentavio {

/// One step of the brain test: it draws a game of the field under test, and explains it.
class TestInstructionScreen : public MenuScreen {
public:
    /// The field under test, as an index into `Zentavio::FIELDS_ARR`. It is not saved.
    static inline int toTestFiedInex = 0;

    TestInstructionScreen();

private:
    void onRemovedFromStage() override;
    void addProgress();
};

} // namespace zentavio
