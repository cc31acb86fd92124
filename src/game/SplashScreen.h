#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/display/Container.h"
#include "game/Namespace.h"

namespace zentavio {

/// Shown while the shared assets load: the maker's logo for a second, then a picture with the percentage.
class SplashScreen : public Container {
public:
    explicit SplashScreen(const std::string& picturePath);

    void removeSplashScreen() { removeFromParent(); }

private:
    void show(const Texture& picture);

    AssetStore pictures;
};

} // namespace zentavio
