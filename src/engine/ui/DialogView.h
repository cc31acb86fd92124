#pragma once

#include "engine/display/Container.h"
#include "platform/Dialogs.h"

namespace engine {

/// Draws a system dialog over everything else. It needs no picture, so it also works when assets are missing.
class DialogView : public Container {
public:
    DialogView(platform::Dialog dialog, Size stageSize);

    /// Answers with the last button.
    void dismiss() { answer(static_cast<int>(dialog.buttons.size()) - 1); }

private:
    // Each adds its part to the card at `top`, and moves `top` under it.
    void addParagraph(const std::string& text, float fontSize, bool isBold);
    void addTable();
    void addButtons();
    void answer(int button);

    platform::Dialog dialog;
    Container& card = add<Container>();
    float top = 0;
};

} // namespace engine
