#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <vector>

namespace engine {

/// A typed message channel. Listeners run in the order they were added. One that is added during a send
/// waits for the next; one that is ended during a send does not run.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` is gone or the returned lifetime is ended.
    Lifetime connect(const Owner& owner, Listener listener) {
        return add(owner.lifetime().inner(), std::move(listener));
    }

    Lifetime connectOnce(const Owner& owner, Listener listener) {
        const Lifetime life = owner.lifetime().inner();
        return add(life, [life, listener = std::move(listener)](Args... args) {
            life.end();
            listener(args...);
        });
    }

    void send(Args... args) const {
        const auto current = slots; // a listener may add to this signal, or destroy it
        if (current)
            for (const auto& slot : *current)
                if (slot->life.isAlive())
                    slot->listener(args...);
    }

private:
    struct Slot {
        Lifetime life;
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    Lifetime add(const Lifetime& life, Listener listener) {
        if (slots.use_count() != 1) // none yet, or a send is walking the list
            slots = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return !slot->life.isAlive(); });
        slots->push_back(std::make_shared<Slot>(Slot{life, std::move(listener)}));
        return life;
    }

    std::shared_ptr<Slots> slots;
};

} // namespace engine
