#pragma once

#include "engine/core/Random.h"
#include "support/Player.h"

// Each soak is repeatable, and throws at the first thing that is wrong.
namespace support {

/// Random input. The seed also picks the OS.
void soakEvents(int seed, int count);
/// Bots play each game in turn, and are paused within a few frames of a verdict.
void soakPauses(int seed, int rounds);
/// Starts on saves with random damage.
void soakSaves(int seed, int count);
/// Starts with an asset file missing, and with it cut short: every `stride`th file from `first` on.
void soakAssets(int first, int stride);

void require(bool condition, const std::string& what);
/// Shows each screen but the game host for a moment.
void visitMenus(Player& player);
/// Pauses, switches windows and resumes, on top of one another. A round must be on the screen.
void pileUpPauses(Player& player, Random& random);
/// Resumes the round, leaves it a few seconds, and does nothing more.
void requireRoundToEnd(Player& player);

} // namespace support
