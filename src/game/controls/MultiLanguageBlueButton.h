/*
 * Declares a button with a text label, which stays reachable through `tf` after construction.
 */
#pragma once

#include "engine/text/TextField.h"
#include "game/controls/SkinnedButton.h"

namespace zentavio {

class MultiLanguageBlueButton : public SkinnedButton {
public:
    explicit MultiLanguageBlueButton(const std::string& title, float width = 180);

    TextField& tf;
};

} // namespace zentavio
