/*
 * Lays out puzzles as the text of JSON files, and keeps the registry of generators by table name.
 */
#include "puzzles/Tables.h"

namespace puzzles {
namespace {

std::string lines(const std::vector<Json>& puzzles, const std::string& indent) {
    std::string text = "[";
    for (const Json& puzzle : puzzles)
        text += (text.size() > 1 ? ",\n  " : "\n  ") + indent + puzzle.text;
    return text + "\n" + indent + "]";
}

} // namespace

std::string listFile(const std::vector<Json>& puzzles) {
    return lines(puzzles, "") + "\n";
}

std::string levelsFile(const std::vector<std::vector<Json>>& levels) {
    std::string text = "{";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += i > 0 ? ",\n" : "\n";
        text += "  \"level" + std::to_string(i + 1) + "\": " + lines(levels[i], "  ");
    }
    return text + "\n}\n";
}

// A static inside a function is built at its first use, so tables can register from constants in
// other files, whichever file is initialised first.
std::map<std::string, Generator>& generators() {
    static std::map<std::string, Generator> all;
    return all;
}

// Returns false for a name already taken, and the earlier generator stays.
bool registerTable(const std::string& name, Generator generator) {
    return generators().emplace(name, std::move(generator)).second;
}

} // namespace puzzles
