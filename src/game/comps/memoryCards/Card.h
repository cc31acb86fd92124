#pragma once

#include "game/comps/common/AnswerTile.h"
#include "game/controls/SquareButtons.h"

namespace zentavio::memoryCards {

/// The cover of a card.
struct Qmark : Container {
    Qmark();
};

class Card : public Container {
public:
    Card();

    /// Face up, with this picture. It is to be covered if `qMarksArr` names that.
    void update(const std::string& pictureName, const std::vector<std::string>& qMarksArr);
    /// Input is locked while the cover fades in.
    void showQmark();
    void hideQmark();

    std::string id;
    bool hasQmark = false; // covered, or waiting to be

private:
    Image* picture;
    Qmark* cover;
};

} // namespace zentavio::memoryCards
