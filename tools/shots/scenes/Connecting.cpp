#include "shots/Studio.h"

namespace support {
namespace {

/// With all paths drawn, which the usual shots of a game never catch.
void shootPaths(Studio& studio) {
    Player& player = studio.start().startGame("connectingBlocks");
    player.onFrame = [&, isTaken = false]() mutable {
        if (MiniGameBase::isValidating && !std::exchange(isTaken, true))
            studio.shoot("connectingBlocks_paths");
    };
    Bot::forCurrentGame(player)->answerRight();
}

const bool REGISTERED = registerScene("connectingPaths", shootPaths);

} // namespace
} // namespace support
