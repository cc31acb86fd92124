/*
 * Types a guide's lines into one text field over a frame, with a new typewriter effect for each
 * speech. replay() runs the effect that the last say() made.
 */
#include "game/comps/common/menus/SpeechBubble.h"

#include "engine/display/Image.h"
#include "game/Config.h"
#include "game/Pictures.h"

namespace zentavio {

SpeechBubble::SpeechBubble() {
    touchable = false;
    add<Image>(sharedTexture("mentFrame"));
    text =
        &addAt<TextField>({26, 20}, Size{445, 140}, "",
                          TextStyle{.font = "Basic", .color = Config::COLOR_BROWN, .hAlign = HAlign::Left});
}

void SpeechBubble::say(std::vector<std::string> lines, std::function<void()> then) {
    text->setText("");
    writer.emplace(*text, std::move(lines)).play();
    if (then)
        writer->complete.connectOnce(*this, std::move(then));
}

void SpeechBubble::replay() {
    text->setText("");
    // Throws if nothing has been said yet.
    writer.value().replay();
}

void SpeechBubble::onRemovedFromStage() {
    // The bubble may leave the stage before its first speech.
    if (writer)
        writer->stop();
}

} // namespace zentavio
