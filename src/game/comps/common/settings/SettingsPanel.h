#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

namespace zentavio {

/// The settings pop-up. The close tap saves, and no row can be changed after it.
class SettingsPanel : public Container {
public:
    /// The language is not the one that the last panel was opened with.
    static inline bool isLanguageChanged = false;

    SettingsPanel();

    /// Sent when the panel has closed.
    Signal<> complete;
};

} // namespace zentavio
