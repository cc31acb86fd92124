/*
 * Declares a labelled button of adjustable width whose text can still be reached through `tf`.
 */
#pragma once

#include "engine/text/TextField.h"
#include "game/controls/SkinnedButton.h"

namespace zentavio {

class MultiLanguagePinkButton : public SkinnedButton {
public:
    explicit MultiLanguagePinkButton(const std::string& label, float w = 200);

    TextField& tf;
};

} // namespace zentavio
