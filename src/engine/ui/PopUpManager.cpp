/*
 * Places pop-ups and ties overlays to them.
 */
#include "engine/ui/PopUpManager.h"

#include "engine/Runtime.h"
#include "engine/Services.h"

namespace engine {

PopUpManager& popUps() {
    return runtime().popUps;
}

void PopUpManager::center(Node& popUp) {
    popUp.centerPivot();
    popUp.moveTo(runtime().stageSize.center());
}

// Runs before `addPopUp` adopts the pop-up, so the overlay lies below it. The overlay owns the
// listener that removes it.
void PopUpManager::layUnder(Node& popUp, std::unique_ptr<Node> overlay) {
    cancelTouch();
    Node& added = adopt(std::move(overlay));
    popUp.removedFromStage.connect(added, [&added] { added.removeFromParent(); });
}

} // namespace engine
