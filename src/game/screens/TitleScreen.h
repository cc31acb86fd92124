#pragma once

#include "engine/display/MovieClip.h"
#include "engine/ui/ScreenNavigator.h"
#include "game/Namespace.h"

namespace zentavio {

/// The first screen: a newcomer signs in or goes on as a guest, and everyone else touches to start.
class TitleScreen : public Screen {
private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void checkUserState();
    void showChoices();
    void confirmGuest();
    void awaitTouch();
    void onSignInSucceeded();
    void onSignInFailed();

    MovieClip* background = nullptr;
    Node* prompt = nullptr;
    Ref<Node> choices;
    Lifetime awaitingTouch;
};

} // namespace zentavio
