#pragma once

#include "support/Player.h"

// Each of the three is repeatable, and throws at the first thing that is wrong.
namespace support {

/// Random input. The seed also picks the OS.
void soakEvents(int seed, int count);
/// Starts on saves with random damage.
void soakSaves(int seed, int count);
/// Starts with an asset file missing, and with it cut short: every `stride`th file from `first` on.
void soakAssets(int first, int stride);

void require(bool condition, const std::string& what);
/// Shows each screen but the game host for a moment.
void visitMenus(Player& player);

} // namespace support
