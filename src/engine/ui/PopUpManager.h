#pragma once

#include "engine/display/Container.h"

namespace engine {

/// The layer above the screens. A pop-up closes by `removeFromParent`, or with the screen under it.
class PopUpManager : public Container {
public:
    /// With an overlay, which goes under the pop-up and closes with it, the pop-up is modal, and ends the
    /// touch under way.
    template <class T>
    T& addPopUp(std::unique_ptr<T> popUp, std::unique_ptr<Node> overlay = nullptr) {
        if (overlay)
            layUnder(*popUp, std::move(overlay));
        return adopt(std::move(popUp));
    }

    /// Puts a pop-up's pivot at its centre, and that at the centre of the stage.
    static void center(Node& popUp);

private:
    void layUnder(Node& popUp, std::unique_ptr<Node> overlay);
};

PopUpManager& popUps();

} // namespace engine
