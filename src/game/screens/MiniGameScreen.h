#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/ui/ScreenNavigator.h"
#include "game/Namespace.h"

namespace zentavio {

struct GameEntry;
class MiniGameBase;

/// Hosts the selected game: loads its files, makes it, and makes it anew at a restart.
class MiniGameScreen : public Screen {
public:
    /// The running game's own pictures and sounds. They stay until the next game's are loaded.
    static inline std::optional<AssetStore> assetManager;

    static void reset();

private:
    void onAddedToStage() override;
    void setUp();
    void loadPicture(const GameEntry& entry);
    void loadAtlas(const GameEntry& entry);
    void load(AssetStore& store, std::function<void()> then);
    void showGame(const GameEntry& entry);
    void showLoadFailure();
    void onActivate();

    std::optional<AssetStore> pictureStore;
    Ref<MiniGameBase> game;
};

} // namespace zentavio
