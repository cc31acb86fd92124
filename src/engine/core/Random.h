#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

/// A seedable generator that gives the same draws with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    double unit();
    /// Uniform in [low, high).
    float real(float low, float high) { return low + (high - low) * static_cast<float>(unit()); }
    /// A draw from [low, high + interval), rounded down to a multiple of `interval`. The bounds may be
    /// given in either order.
    double stepped(double low, double high, double interval);
    /// Uniform from `low` to `high` inclusive; with an interval, as `stepped`.
    int integer(int low, int high, int interval = 1) {
        return static_cast<int>(stepped(low, high, interval));
    }
    bool coinFlip() { return unit() < 0.5; }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& pick(Items& items) {
        return items[indexIn(items)];
    }

    /// Removes one of `items`, which must not be empty, and returns it.
    template <class T>
    T take(std::vector<T>& items) {
        const auto place = items.begin() + indexIn(items);
        T item = std::move(*place);
        items.erase(place);
        return item;
    }

    /// `count` different numbers from 0 to `limit` - 1, in random order.
    std::vector<int> distinct(int count, int limit);

    template <class Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[integer(0, i)]);
    }

private:
    template <class Items>
    int indexIn(const Items& items) {
        return integer(0, static_cast<int>(std::size(items)) - 1);
    }

    std::uint64_t state;
};

} // namespace engine
