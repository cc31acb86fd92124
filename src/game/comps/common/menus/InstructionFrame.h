#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/Namespace.h"
#include "game/gameDatas/Catalogue.h"

namespace zentavio {

/// A game's name, its instruction clip and its instruction, in a frame.
class InstructionFrame : public Container {
public:
    struct Layout {
        Size size;
        float clipScale;
        Rect message;
        HAlign titleAlign;
    };

    explicit InstructionFrame(const Layout& layout);

    void show(const std::string& gameId, const std::string& title, const std::string& message, int fps);

private:
    Layout layout;
    TextField* titleText;
    TextField* messageText;
    Ref<Node> clip;
};

} // namespace zentavio
