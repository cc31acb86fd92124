#pragma once

#include "support/Player.h"

#include <map>

// What a player notes while the memory games show their questions.
namespace support {

bool isMarkShowing();

/// The centres of the cards that are face up, by their picture.
using OpenCards = std::map<std::string, std::vector<Point>>;
OpenCards openCards();
/// In an order that makes pairs.
std::vector<Point> pairedUp(const OpenCards& cards);
/// The centre of a card that shows its cover.
Point coveredCard();

/// The holes of one show, in the order they were seen.
struct MoleNotes {
    std::vector<Point> moles, bombs;

    /// Notes what is up right now.
    void look();
    Point emptyHole() const;
};

} // namespace support
