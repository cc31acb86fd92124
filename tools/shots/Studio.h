#pragma once

#include "desktop/SdlScreen.h"
#include "support/Bot.h"

namespace support {

/// Where a scene is played, in one language, on the real renderer.
class Studio {
public:
    Studio(desktop::SdlScreen& screen, std::string folder, std::string language)
        : screen(screen), folder(std::move(folder)), language(std::move(language)) {}

    /// Starts the app anew with this save, in the studio's language.
    Player& start(UserData save = {}, DeviceSetup setup = {});
    /// Writes `name`_ko.png or `name`_en.png.
    void shoot(const std::string& name);

private:
    desktop::SdlScreen& screen;
    desktop::SdlFiles files{desktop::applicationFolder()};
    std::string folder;
    std::string language;
    std::optional<Player> player;
};

using Scene = std::function<void(Studio&)>;

/// By name.
std::map<std::string, Scene>& scenes();
/// For a constant in the scene's own file.
bool registerScene(const std::string& name, Scene scene);

} // namespace support
