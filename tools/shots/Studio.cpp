/*
 * Keeps the one running player of a studio and the list of scenes, and writes a picture by drawing
 * the app and saving the screen.
 */
#include "shots/Studio.h"

#include <limits>

namespace support {

Player& Studio::start(UserData save, DeviceSetup setup) {
    save.language = language;
    setup.screen = &screen;
    setup.files = &files;
    Player& started = player.emplace(save, setup);
    started.drawEvery = std::numeric_limits<int>::max();
    return started;
}

void Studio::shoot(const std::string& name) {
    player.value().app.value().draw();
    const std::string path = folder + "/" + name + "_" + language + ".png";
    if (!screen.saveShot(path))
        throw std::runtime_error{"cannot write " + path};
}

std::map<std::string, Scene>& scenes() {
    // Created on first use, so constants in other files can register their scenes before main()
    // begins.
    static std::map<std::string, Scene> byName;
    return byName;
}

bool registerScene(const std::string& name, Scene scene) {
    return scenes().emplace(name, std::move(scene)).second;
}

} // namespace support
