#pragma once

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "game/Namespace.h"

namespace zentavio {

/// A wooden key with a number on it.
class ButtonWood : public Button {
public:
    static constexpr Size SIZE{167, 147};

    /// The centre of key `index`, in reading order, of two by two keys whose top left is `corner`.
    static constexpr Point centerInPad(std::size_t index, Point corner, float gap) {
        return corner + SIZE.center() +
               Point{index % 2 == 1 ? SIZE.width + gap : 0, index >= 2 ? SIZE.height + gap : 0};
    }

    ButtonWood();

    int number() const { return std::stoi(tf.text()); }
    void setNumber(int value) { tf.setText(std::to_string(value)); }

private:
    void refresh() override;

    Image& skin = add<Image>();

public:
    TextField& tf;
};

} // namespace zentavio
