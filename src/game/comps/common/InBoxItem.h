#pragma once

#include "game/comps/common/AnswerTile.h"
#include "game/controls/SquareButtons.h"

namespace zentavio {

/// A tile that can be tapped again and again. Its `id` is also the name of its picture.
class InBoxItem : public AnswerTile {
public:
    /// A picture of 150 pixels comes out `wh` wide.
    void update(const std::string& answer, float wh, Color color) {
        setUp(answer, {wh + 20, wh + 20}, answer);
        button.reset(localBounds().size());
        picture.setScale(wh / 150);
        picture.tint = color;
    }

    void updateForShadow(const std::string& answer) { update(answer, 150, WHITE); }

    /// Leaves an empty frame that takes no taps.
    void disable() {
        picture.visible = false;
        button.setSelected(false);
        touchable = false;
    }

private:
    SquareToggleButton& button = add<SquareToggleButton>();
};

} // namespace zentavio
