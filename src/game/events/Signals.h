#pragma once

#include "engine/core/Signal.h"
#include "game/Namespace.h"

#include <string>
#include <variant>
#include <vector>

namespace zentavio {

/// Carries one of the names of `GameEvent`.
using NameSignal = Signal<std::string_view>;

using MessageData = std::variant<std::monostate, double, std::string, std::vector<std::string>>;

/// Carries a name and one piece of data.
class MessageSignal : public Signal<std::string_view, const MessageData&> {
public:
    void send(std::string_view name, const MessageData& data = {}) const { Signal::send(name, data); }

    /// Listens for one name only.
    Lifetime on(std::string_view wanted, const Owner& owner,
                std::function<void(const MessageData&)> listener) {
        return connect(owner, [wanted, listener = std::move(listener)](auto name, const MessageData& data) {
            if (name == wanted)
                listener(data);
        });
    }
};

} // namespace zentavio
