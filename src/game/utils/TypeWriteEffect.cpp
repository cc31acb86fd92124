/*
 * Types one message per run of a timer, and a pause links each run to the next. The timer and the
 * pause share one scope, so halt can end either of them.
 */
#include "game/utils/TypeWriteEffect.h"

#include "engine/core/Clocks.h"
#include "engine/core/Utf8.h"
#include "engine/tween/Tween.h"
#include "game/Language.h"
#include "game/Main.h"

namespace zentavio {

TypeWriteEffect::TypeWriteEffect(TextField& field, std::vector<std::string> messages,
                                 std::chrono::milliseconds speed)
    : field(field), messages(std::move(messages)), tick(isKorean() ? speed : speed / 2) {
    endWith(field);
    field.removedFromStage.connect(*this, [this] { halt(); });
}

void TypeWriteEffect::play() {
    // Ends a run still in progress, so two timers never type into the field at once.
    halt();
    // After the last message this holds until replay sets the index back to 0.
    if (current >= messages.size())
        return;
    Main::sfxManager.playSound("typing", 1, 1000);
    // Decoded first so that each tick adds a whole character; a Hangul syllable takes three bytes
    // in UTF-8.
    const std::u32string message = decodeUtf8(messages[current]);
    startTimer(typing, tick, static_cast<int>(message.size()),
               [this, message, typed = std::size_t{0}]() mutable {
                   field.setText(field.text() + encodeUtf8(message.substr(typed, 1)));
                   if (++typed >= message.size())
                       finishMessage();
               });
}

void TypeWriteEffect::finishMessage() {
    Main::sfxManager.stopSound("typing");
    if (++current == messages.size())
        return complete.send();
    delayedCall(typing, 1s, [this] {
        field.setText("");
        play();
    });
}

void TypeWriteEffect::replay() {
    current = 0;
    play();
}

void TypeWriteEffect::stop() {
    halt();
    killAllTweens();
}

void TypeWriteEffect::halt() {
    typing.cancel();
    Main::sfxManager.stopSound("typing");
}

} // namespace zentavio
