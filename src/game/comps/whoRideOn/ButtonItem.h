#pragma once

#include "game/comps/common/AnswerTile.h"
#include "game/controls/SquareButtons.h"

namespace zentavio {

/// A tile that takes one tap, and gives up its picture for it.
class ButtonItem : public AnswerTile {
public:
    /// The picture comes out `wh` high.
    void update(const std::string& answer, float wh, const std::string& textureName) {
        setUp(answer, {wh + 20, wh + 20}, textureName);
        button.reset(localBounds().size());
        picture.setScale(wh / picture.size.height);
    }

    void updateForMatchingPieces(const std::string& answer) {
        setUp(answer, {170, 162}, answer);
        button.reset(localBounds().size());
    }

private:
    void onTap() override {
        picture.visible = false;
        touchable = false;
    }

    SquareToggleButton& button = add<SquareToggleButton>();
};

} // namespace zentavio
