#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Pictures.h"

namespace zentavio {

/// The nine-slice skin of a square button or a tile.
struct SquareFrame : Scale9Image {
    SquareFrame() : Scale9Image({}, {14, 14, 16, 16}) {}

    void show(const std::string& skin, Size area) {
        setTexture(sharedTexture(skin));
        size = area;
    }
};

/// A frame that a tap lights up, and the next one puts out.
class SquareToggleButton : public ToggleButton {
public:
    SquareToggleButton() : ToggleButton(Size{}) {}

    /// Unselected, at this size.
    void reset(Size area) {
        size = area;
        setSelected(false);
        refresh();
    }

private:
    void refresh() override { frame.show(isSelected() ? "frame_down" : "frame_up", size); }

    SquareFrame& frame = add<SquareFrame>();
};

/// A frame that lights up while it is pressed.
class SquareButton : public Button {
public:
    using Button::Button;

private:
    void refresh() override { frame.show(isDown() ? "btnFrame_down" : "btnFrame_up", size); }

    SquareFrame& frame = add<SquareFrame>();
};

} // namespace zentavio
