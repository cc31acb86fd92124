#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/ui/PopUpManager.h"
#include "game/utils/SoundManager.h"

namespace zentavio {

/// The root of the display tree: it loads the shared assets, then shows the screens.
class Main : public Container {
public:
    static inline std::optional<AssetStore> assetManager;
    static inline SoundManager bgmManager, sfxManager, narrationManager;

    /// The dark overlay behind a modal pop-up.
    static std::unique_ptr<Node> popupOverlayFacotry();
    /// Makes a pop-up and shows it over that overlay.
    template <class T, class... Args>
    static T& showModal(Args&&... args) {
        return popUps().addPopUp(std::make_unique<T>(std::forward<Args>(args)...), popupOverlayFacotry());
    }
    /// Closing it quits the app.
    static void showOfflineMessage();
    static void quitApp();

    /// Mutes the three managers as the player's settings say.
    static void restoreMutes();
    /// The music rests until this pop-up leaves the stage, whatever the settings say.
    static void muteMusicUnder(Node& popUp);
    /// Lets go of all that one run of the app has gathered in the root and its screens.
    static void reset();

    Main();

private:
    void showNavigator();

    static inline Lifetime musicRest;
};

} // namespace zentavio
