#pragma once

#include "game/comps/common/boosters/BoosterLottery.h"
#include "game/controls/MultiLanguagePinkButton.h"

namespace zentavio {

/// The daily lottery's pop-up. The music rests while it is open.
class BoosterLotteryPanel : public Container {
public:
    /// 24 whole hours have passed since the last win.
    static bool isAvailable();

    BoosterLotteryPanel();

    /// The booster that was won, or an empty name; then the panel is gone.
    Signal<const std::string&> popupClosed;

private:
    void onRemovedFromStage() override;
    void stopWheel();
    void close(Button& button);

    BoosterLottery* wheel;
    MultiLanguagePinkButton* stopButton;
};

} // namespace zentavio
