#pragma once

#include "engine/core/Time.h"
#include "engine/text/TextField.h"
#include "game/Namespace.h"

namespace zentavio {

/// Types messages into a text field one after the other, with a typing sound. It ends with the field.
class TypeWriteEffect : public Owner {
public:
    /// `speed` is the time for one character; English is typed twice as fast.
    TypeWriteEffect(TextField& field, std::vector<std::string> messages,
                    std::chrono::milliseconds speed = 100ms);

    /// Types on after whatever the field holds: the caller clears it.
    void play();
    /// Starts again with the first message.
    void replay();
    /// Also kills every tween and delayed call of the app.
    void stop();

    /// The last message stands in full.
    Signal<> complete;

private:
    void halt();
    void finishMessage();

    TextField& field;
    std::vector<std::string> messages;
    std::chrono::milliseconds tick;
    std::size_t current = 0;
    Scope typing{*this};
};

} // namespace zentavio
