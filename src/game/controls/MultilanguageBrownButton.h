#pragma once

#include "game/controls/SkinnedButton.h"

namespace zentavio {

/// A wide brown button with a title or, when that is empty, a shared picture as its label.
class MultilanguageBrownButton : public SkinnedButton {
public:
    explicit MultilanguageBrownButton(const std::string& title = "", const std::string& labelPicture = "",
                                      std::string_view alignment = "left", const std::string& action = "",
                                      const std::string& font = "Basic");
};

} // namespace zentavio
