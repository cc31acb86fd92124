#pragma once

#include "engine/core/Lifetime.h"
#include "game/Namespace.h"

#include <functional>

namespace zentavio {

/// A reward for something done outside the app. What the player did there cannot be seen, so it is earned by
/// staying away long enough.
class ReturnReward {
public:
    explicit ReturnReward(const Owner& screen) : pending(screen) {}

    /// Calls `pay` if the next return comes at least 15 seconds from now. It replaces a reward that is
    /// pending.
    void await(std::function<void()> pay);
    void cancel() { pending.cancel(); }
    /// Over once the reward now pending has been judged, replaced or cancelled.
    Lifetime current() const { return pending.lifetime(); }

private:
    Scope pending;
};

} // namespace zentavio
