#pragma once

#include "engine/ui/ScreenNavigator.h"
#include "game/comps/common/menus/TopArea.h"

#include <optional>

namespace zentavio {

/// What the menu screens share: a background, the top bar, and the way back.
class MenuScreen : public Screen {
public:
    /// Starts the menu music, unless it is playing.
    static void keepMenuMusic();
    /// Forgets a thanks that no screen of this run has said.
    static void reset() { unsaidThanks.reset(); }

protected:
    enum class HardwareBack { Everywhere, AndroidOnly };

    explicit MenuScreen(HardwareBack back, const std::string& background = "gradientBg",
                        bool hasBackButton = true);

    /// Bounces the button, and then leaves by `event`.
    void leaveAfterBounce(Node& button, const char* event);
    /// Adds coins and saves them, together with whatever the caller has marked in the record. The thanks
    /// follows, here or on the next menu screen, and the bar counts up when it is closed.
    void payReward(int coins, const std::string& message);
    /// Calls `tell` as soon as no other message is open and no tap on this screen waits for its action.
    void whenFreeToTell(std::function<void()> tell);
    void onAddedToStage() override;

    TopArea* topArea;

private:
    void sayThanks();

    /// The thanks for a reward that has been paid, until it is shown.
    static inline std::optional<std::string> unsaidThanks;
};

} // namespace zentavio
