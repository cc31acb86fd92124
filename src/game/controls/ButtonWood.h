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
