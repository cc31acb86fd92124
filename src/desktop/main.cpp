/*
 * Takes the instance lock first and holds it until the app and the desktop are gone; a second
 * start or a standard exception ends in `refuseToStart`.
 */
#include "desktop/Desktop.h"
#include "desktop/InstanceLock.h"
#include "game/Zentavio.h"

int main() try {
    const desktop::InstanceLock lock{desktop::dataFolder()};
    if (lock.isHeldByAnother())
        return desktop::refuseToStart("Zentavio is already running.");
    desktop::Desktop desktop;
    zentavio::Zentavio app{desktop.device()};
    return desktop.run(app);
} catch (const std::exception& error) {
    return desktop::refuseToStart(error.what());
}
