/*
 * Gives each common button its picture by passing a texture to `PictureButton`, which also takes
 * the button's size from it. The buttons that call `centerPivot` are positioned by their centre,
 * so their coordinates do not suit the ones that don't.
 */
#pragma once

#include "game/Pictures.h"
#include "game/controls/SkinnedButton.h"

// The shared buttons that are no more than a picture.
namespace zentavio {

struct CloseXButton : PictureButton {
    CloseXButton() : PictureButton(sharedTexture("closeBtn")) {}
};

struct OKbrownButton : PictureButton {
    OKbrownButton() : PictureButton(sharedTexture("okBtn")) {}
};

struct BackButton : PictureButton {
    BackButton() : PictureButton(sharedTexture("btnBack")) {}
};

struct RestartButton : PictureButton {
    RestartButton() : PictureButton(sharedTexture("btnRestart")) { centerPivot(); }
};

struct OtherGamesButton : PictureButton {
    OtherGamesButton() : PictureButton(sharedTexture("otherGames")) { centerPivot(); }
};

struct HomeButton : PictureButton {
    HomeButton() : PictureButton(sharedTexture("btnHome")) { centerPivot(); }
};

// The language is read once, at construction; unlike a `LanguageButton`, it keeps no prefix for
// looking the picture up again.
struct StartButtonRed : PictureButton {
    StartButtonRed() : PictureButton(localizedTexture("start_")) { centerPivot(); }
};

struct PauseResumeButton : PictureButton {
    PauseResumeButton() : PictureButton(sharedTexture("pause")) { centerPivot(); }
};

} // namespace zentavio
