#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

// Ribbons across the screen with a title that slides through. Each plays as soon as it is made.
namespace zentavio::foodPang {

/// Announces the last pang, and removes itself.
class LastPangSP : public Container {
public:
    LastPangSP();

    Signal<> complete;
};

/// Says that no move is left, and takes every touch while it stands.
class RefreshBoard : public Container {
public:
    RefreshBoard();
};

} // namespace zentavio::foodPang
