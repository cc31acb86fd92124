#pragma once

#include "engine/ui/ScreenNavigator.h"
#include "game/comps/common/menus/TopArea.h"

namespace zentavio {

/// What the menu screens share: a background, the top bar, and the way back.
class MenuScreen : public Screen {
public:
    /// Starts the menu music, unless it is playing.
    static void keepMenuMusic();

protected:
    enum class HardwareBack { Everywhere, AndroidOnly };

    explicit MenuScreen(HardwareBack back, const std::string& background = "gradientBg",
                        bool hasBackButton = true);

    /// Bounces the button, and then leaves by `event`.
    void leaveAfterBounce(Node& button, const char* event);
    /// Adds coins and saves them, together with whatever the caller has marked in the record. The bar counts
    /// up when the message is closed.
    void payReward(int coins, const std::string& message);

    TopArea* topArea;

private:
    void thank(const std::string& message);
};

} // namespace zentavio
