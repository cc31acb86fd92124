#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/Namespace.h"

namespace zentavio {

/// The combo counter. Its origin is the middle of its right edge.
class ComboSP : public Container {
public:
    ComboSP();

    /// Shows the count and plays its sound.
    void update(int count);

private:
    TextField* countText;
};

} // namespace zentavio
