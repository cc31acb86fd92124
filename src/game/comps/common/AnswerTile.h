#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/Namespace.h"

namespace zentavio {

/// A framed picture that stands for an answer. It judges nothing: it only reports its taps. A game lends its
/// tiles from a pool and sets each up for the question.
class AnswerTile : public Container {
public:
    static constexpr Size SIZE{170, 170};

    /// The tap channel of all tiles. A tap counts wherever the finger is lifted.
    static inline Signal<AnswerTile&> signal;

    std::string id;

    Rect localBounds() const override { return Rect::of(size); }

protected:
    AnswerTile();

    /// Listens afresh, and shows a picture of the running game in the middle, at its natural size.
    void setUp(const std::string& answer, Size area, const std::string& textureName);
    /// Runs just before the tile reports a tap.
    virtual void onTap() {}

    Image& picture = add<Image>();

private:
    void onTouch(const Touch& touch);

    Size size;
};

/// Puts a tile into `cell` of a grid that is filled row by row, and centres the grid on the stage.
void placeInGrid(AnswerTile& tile, int cell, int cols, float gap);

} // namespace zentavio
