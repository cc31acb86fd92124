#pragma once

#include "desktop/Descriptor.h"

namespace desktop {

/// Keeps a second game away from the save. The lock ends with its process, however that ends.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& folder);
    /// False also when the folder cannot be locked at all: the game then runs, and says so if it cannot save.
    bool isHeldByAnother() const { return isContested; }

private:
    Descriptor descriptor;
    bool isContested;
};

} // namespace desktop
