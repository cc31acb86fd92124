/*
 * Holds what the soaks share: a check that throws on failure, and a tour that draws every menu
 * screen.
 */
#include "soak/Soak.h"

namespace support {

void require(bool condition, const std::string& what) {
    if (!condition)
        throw std::runtime_error{what};
}

void visitMenus(Player& player) {
    player.selectGame("speedCalculation");
    for (const char* screen : MENU_SCREENS)
        player.goTo(screen).step(3).app.value().draw();
}

} // namespace support
