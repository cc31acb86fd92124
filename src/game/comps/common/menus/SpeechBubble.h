#pragma once

#include "engine/display/Container.h"
#include "game/utils/TypeWriteEffect.h"

namespace zentavio {

/// The frame in which a guide's lines are typed.
class SpeechBubble : public Container {
public:
    SpeechBubble();

    /// Clears the frame and types the lines.
    void say(std::vector<std::string> lines, std::function<void()> then = {});
    /// Types the last lines again.
    void replay();

private:
    void onRemovedFromStage() override;

    TextField* text;
    std::optional<TypeWriteEffect> writer;
};

} // namespace zentavio
