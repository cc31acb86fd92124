/*
 * Shows how a game is played, with its title and message beside a clip. The constructor lays out
 * the frame and two empty texts from the given layout; show() then fills them and may be called
 * again for another game, replacing the clip each time.
 */
#include "game/comps/common/menus/InstructionFrame.h"

#include "game/Config.h"
#include "game/comps/common/MenuClips.h"

namespace zentavio {

InstructionFrame::InstructionFrame(const Layout& layout) : layout(layout) {
    touchable = false;
    add<Scale9Image>(sharedTexture("instructionFrame"), Rect{46, 82, 364, 3}, layout.size);
    // The 68 units are a margin of 34 on either side.
    titleText = &addAt<TextField>({34, 14}, Size{layout.size.width - 68, 44}, "",
                                  TextStyle{.font = "Basic",
                                            .size = 32,
                                            .color = WHITE,
                                            .bold = true,
                                            .hAlign = layout.titleAlign,
                                            .outline = Config::COLOR_BROWN});
    messageText = &addAt<TextField>(
        layout.message.origin(), layout.message.size(), "",
        TextStyle{
            .font = "Basic", .color = Config::COLOR_BROWN, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
}

void InstructionFrame::show(const std::string& gameId, const std::string& title, const std::string& message,
                            int fps) {
    titleText->setText(title);
    messageText->setText(message);
    // There is no clip before the first call; later the old one has to go, or clips would pile up.
    if (clip)
        clip->removeFromParent();
    clip = add<InstructionBase>(sharedFrames(gameId + "_"), fps);
    // Scaled before the height is read for the placing. A height of 200 in a frame of 300 gives a
    // y of 22 + 50 = 72.
    clip->setScale(layout.clipScale);
    clip->moveTo({24, 22 + (layout.size.height - clip->height()) / 2});
}

} // namespace zentavio
