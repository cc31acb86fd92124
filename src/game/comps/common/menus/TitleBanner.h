#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

namespace zentavio {

/// A ribbon with a game's name.
struct TitleBanner : Container {
    explicit TitleBanner(const std::string& title);
};

} // namespace zentavio
