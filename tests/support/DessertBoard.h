#pragma once

#include "game/miniGames/logicGames/FoodPang.h"
#include "support/Player.h"

namespace support {

/// Rows from the top; those left out are all dots. A digit is a plain kind; B, F, H, V and M are the bomb,
/// the fire, the two waves and the hammer; a blank is a gap; a dot is a kind from 2 to 5, in a pattern
/// without a move.
foodPang::Board boardOf(const std::vector<std::string>& rows);

/// What the pieces show, by where they stand. One that is between two cells is in neither.
foodPang::Board boardInSight();

FoodPang& dessertGame();
/// Lays out a board in the running game, and waits until it has dropped in.
void layOut(Player& player, const std::vector<std::string>& rows);
Point centerOf(foodPang::Cell cell);
void swipeCell(Player& player, foodPang::Cell cell, foodPang::Cell direction);

} // namespace support
