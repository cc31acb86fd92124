#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace puzzles {

using engine::Random;

/// The JSON text of a whole number, a plain word, or a list of such things.
struct Json {
    Json(int number) : text(std::to_string(number)) {}
    Json(const std::string& word) : text('"' + word + '"') {}
    Json(const char* word) : Json(std::string{word}) {}

    /// From vectors and arrays to any depth.
    template <class Items>
    requires(!std::is_convertible_v<Items, std::string>) && requires(Items items) { items.begin(); }
    Json(const Items& items) : text("[") {
        for (const auto& item : items)
            text += (text.size() > 1 ? "," : "") + Json(item).text;
        text += ']';
    }

    std::string text;
};

/// A list of things of different kinds.
template <class... Items>
Json list(const Items&... items) {
    return std::vector<Json>{Json(items)...};
}

/// The text of a file that is a list of puzzles, one a line.
std::string listFile(const std::vector<Json>& puzzles);
/// The text of a file that is an object of "level1", "level2" and so on, each a list of puzzles.
std::string levelsFile(const std::vector<std::vector<Json>>& levels);

/// Makes a table's file. Every table starts from the same seed, so that no table depends on another.
using Generator = std::function<std::string(Random&)>;

/// By the name of the file, without ".json".
std::map<std::string, Generator>& generators();
/// For a constant in the table's own file.
bool registerTable(const std::string& name, Generator generator);

} // namespace puzzles
