#pragma once

#include "engine/core/Random.h"
#include "game/Namespace.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zentavio {

/// A puzzle as its table holds it, or a part of one: a whole number, a text or a list.
struct PuzzleEntry {
    int number = 0;
    std::string text;
    std::vector<PuzzleEntry> items;

    const PuzzleEntry& operator[](std::size_t index) const { return items.at(index); }

    /// As an int, a string, or vectors and arrays of them to any depth.
    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, int>)
            return number;
        else if constexpr (std::is_same_v<T, std::string>)
            return text;
        else {
            T list{};
            if constexpr (std::is_same_v<T, std::vector<typename T::value_type>>)
                list.resize(items.size());
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i] = items.at(i).as<typename T::value_type>();
            return list;
        }
    }
};

/// `table` is the text of a JSON list of puzzles; or, with a `level`, of an object that holds such lists
/// as "level1", "level2" and so on.
std::vector<PuzzleEntry> readEntries(std::string_view table, int level = 0);

/// The same, each made into a puzzle by `read`.
template <class Puzzle>
std::vector<Puzzle> readTable(std::string_view table, Puzzle (*read)(const PuzzleEntry&), int level = 0) {
    std::vector<Puzzle> puzzles;
    for (const PuzzleEntry& entry : readEntries(table, level))
        puzzles.push_back(read(entry));
    return puzzles;
}

/// The puzzles that are still to be dealt.
template <class Puzzle>
class PuzzlePool {
public:
    bool empty() const { return left.empty(); }
    void reset(std::vector<Puzzle> table) { left = std::move(table); }
    void add(const std::vector<Puzzle>& table) { left.insert(left.end(), table.begin(), table.end()); }
    void putBack(Puzzle puzzle) { left.push_back(std::move(puzzle)); }

    /// The pool must not be empty.
    Puzzle draw(Random& random) { return random.take(left); }

    /// An empty pool first becomes a copy of `refill`.
    Puzzle draw(Random& random, const std::vector<Puzzle>& refill) {
        if (empty())
            reset(refill);
        return draw(random);
    }

private:
    std::vector<Puzzle> left;
};

} // namespace zentavio
