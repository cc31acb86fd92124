#pragma once

#include "engine/tween/Tween.h"
#include "game/comps/common/menus/ReturnReward.h"
#include "game/comps/common/menus/UserInfoBar.h"
#include "game/controls/MenuButtons.h"
#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The hub: the brain test, training, and a row of small buttons.
class MainScreen : public MenuScreen {
public:
    MainScreen();

private:
    void onPress(Button& button, const char* action);
    void run(std::string_view action);
    void showSettings();
    void askForReview();

    UserInfoBar* userInfo;
    std::vector<LanguageButton*> wordedButtons;
    ReturnReward review{*this};
};

} // namespace zentavio
