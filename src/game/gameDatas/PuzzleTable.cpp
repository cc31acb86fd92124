/*
 * Parses JSON puzzle text into nested `PuzzleEntry` values.
 */
#include "game/gameDatas/PuzzleTable.h"

#include <nlohmann/json.hpp>

namespace zentavio {
namespace {

// Recursion keeps the nesting: [3, "a"] becomes two items, one with the number 3 and one with the
// text "a".
PuzzleEntry entryOf(const nlohmann::json& value) {
    PuzzleEntry entry;
    if (value.is_array())
        for (const auto& item : value)
            entry.items.push_back(entryOf(item));
    else if (value.is_string())
        value.get_to(entry.text);
    else
        value.get_to(entry.number);
    return entry;
}

} // namespace

std::vector<PuzzleEntry> readEntries(std::string_view table, int level) {
    const auto json = nlohmann::json::parse(table);
    // Level 2 picks "level2"; `at` throws if there is none.
    return entryOf(level == 0 ? json : json.at("level" + std::to_string(level))).items;
}

} // namespace zentavio
