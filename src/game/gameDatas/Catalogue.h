#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zentavio {

/// The fields and their games, with their names and instructions in each language.
struct Catalogue {
    struct Game {
        std::string id, name, message;
        int fps = 0;       // of the instruction clip
        std::string label; // the badge in the list, or empty
    };
    struct Field {
        std::string id, name;
        std::vector<Game> games; // the first one is free

        /// Null for a game of another field.
        const Game* game(std::string_view gameId) const;
    };

    /// Nothing unless both languages list exactly the registry's fields and games, in its order; then `fault`
    /// says what is wrong.
    static std::optional<Catalogue> parse(const std::string& xml, std::string& fault);

    /// `language` and `fieldId` must be known ones.
    const Field& field(const std::string& language, std::string_view fieldId) const;

    std::map<std::string, std::vector<Field>> languages;
};

} // namespace zentavio
