/*
 * Builds picture buttons, each of which hands one texture to `PictureButton` and takes its size
 * from it. Those derived from `LanguageButton` keep their texture prefix, so that `changeLanguage`
 * can look the picture up again after the language changes; the others use shared pictures and
 * stay as built.
 */
#pragma once

#include "game/Config.h"
#include "game/Pictures.h"
#include "game/controls/SkinnedButton.h"

namespace zentavio {

/// A picture button whose picture has words on it.
class LanguageButton : public PictureButton {
public:
    // The base is initialised before the member, so its argument has to be the parameter `prefix`,
    // which hides the member here.
    explicit LanguageButton(const std::string& prefix)
        : PictureButton(localizedTexture(prefix)), prefix(prefix) {}

    /// Takes the picture of the saved language.
    void changeLanguage() { setPicture(localizedTexture(prefix)); }

private:
    std::string prefix;
};

struct TestModeButton : LanguageButton {
    TestModeButton() : LanguageButton("test_") {}
};

struct TrainingModeButton : LanguageButton {
    TrainingModeButton() : LanguageButton("training_") {}
};

struct FreeCoinsButton : LanguageButton {
    FreeCoinsButton() : LanguageButton("freeCoins_") {}
};

// The field "logic" gives the prefix "logic_".
struct FieldSelectButton : LanguageButton {
    explicit FieldSelectButton(std::string_view field)
        : LanguageButton(std::string{field} + "_"), fieldName(field) {
        centerPivot();
    }

    std::string fieldName;
};

struct SettingButton : PictureButton {
    SettingButton() : PictureButton(sharedTexture("setting")) {}
};

struct RankingButton : PictureButton {
    RankingButton() : PictureButton(sharedTexture("ranking")) {}
};

struct LoginButton : PictureButton {
    LoginButton() : PictureButton(sharedTexture("login_" + Config::osName)) {}
};

struct GuestButton : PictureButton {
    GuestButton() : PictureButton(sharedTexture("guest")) {}
};

struct StartButton : PictureButton {
    StartButton() : PictureButton(sharedTexture("btnStart")) {}
};

} // namespace zentavio
