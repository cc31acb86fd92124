#pragma once

#include "game/comps/common/AnswerTile.h"
#include "game/controls/SquareButtons.h"

namespace zentavio {

/// A tile that takes one tap and then stays lit. Its `id` is also the name of its picture.
class InBoxItem2 : public AnswerTile {
public:
    void update(const std::string& answer, float w = SIZE.width, float h = SIZE.height) {
        setUp(answer, {w, h}, answer);
        frame.show("frame_up", {w, h});
    }

private:
    void onTap() override {
        frame.show("frame_down", frame.size);
        touchable = false;
    }

    SquareFrame& frame = add<SquareFrame>();
};

} // namespace zentavio
