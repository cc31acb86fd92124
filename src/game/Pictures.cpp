/*
 * Finds pictures by name, either in the store of `Main` or in that of the running mini-game. The
 * store is looked up at each call and must exist by then.
 */
#include "game/Pictures.h"

#include "game/Main.h"
#include "game/Zentavio.h"
#include "game/screens/MiniGameScreen.h"

namespace zentavio {

Texture sharedTexture(const std::string& name) {
    return Main::assetManager->getTexture(name);
}

std::vector<Texture> sharedFrames(const std::string& prefix) {
    return Main::assetManager->getTextures(prefix);
}

Texture localizedTexture(const std::string& prefix) {
    // The language is read now; a texture fetched earlier does not follow a later change.
    return sharedTexture(prefix + Zentavio::userData.language);
}

Texture gameTexture(const std::string& name) {
    return MiniGameScreen::assetManager->getTexture(name);
}

std::vector<Texture> gameFrames(const std::string& prefix) {
    return MiniGameScreen::assetManager->getTextures(prefix);
}

} // namespace zentavio
