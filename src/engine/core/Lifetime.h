#pragma once

#include <memory>

namespace engine {

/// Tells whether something is still wanted. Copies share their state. A lifetime is over once it has been
/// ended, or once the lifetime that it lies within is over. A default-made one is over from the start.
class Lifetime {
public:
    static Lifetime begin() { return Lifetime{std::make_shared<State>()}; }

    Lifetime() = default;

    bool isAlive() const {
        for (const State* link = state.get(); link; link = link->outer.get())
            if (link->isEnded)
                return false;
        return state != nullptr;
    }
    void end() const {
        if (state)
            state->isEnded = true;
    }
    /// A new lifetime that can be ended by itself, and ends with this one at the latest.
    Lifetime inner() const { return Lifetime{std::make_shared<State>(State{!state, state})}; }

private:
    friend class Owner;
    struct State {
        bool isEnded = false;
        std::shared_ptr<State> outer;
    };
    explicit Lifetime(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// What tweens, timers, loads and signal connections belong to: none of them fires after its owner is gone.
/// Every node is an owner.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { life.end(); }

    const Lifetime& lifetime() const { return life; }
    /// From now on this owner is gone as soon as `outer` is.
    void endWith(const Owner& outer) { life.state->outer = outer.life.state; }

protected:
    Lifetime life = Lifetime::begin();
};

/// An owner for one stretch of work inside another owner's life, such as one deal of a game.
class Scope : public Owner {
public:
    explicit Scope(const Owner& outer) : outer(outer.lifetime()) { life = this->outer.inner(); }

    /// Ends all that the scope owns now. It can then own more.
    void cancel() {
        life.end();
        life = outer.inner();
    }

private:
    Lifetime outer;
};

/// A pointer to an owner that turns null when the owner is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target(&target), life(target.lifetime()) {}

    T* get() const { return life.isAlive() ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace engine
