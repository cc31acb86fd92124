#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"
#include "game/models/BoosterVO.h"

namespace zentavio {

/// Sells one kind of booster in packs, for coins.
class BoosterPurchasePanel : public Container {
public:
    BoosterPurchasePanel(const std::string& boosterName, std::string toBuyBoosterName);

    /// The pack that was confirmed, or nothing; then the panel is gone.
    Signal<const std::optional<BoosterVO>&> popupClosed;

private:
    void offer(const BoosterVO& pack);
    void close(const std::optional<BoosterVO>& pack);

    std::string toBuyBoosterName;
};

} // namespace zentavio
