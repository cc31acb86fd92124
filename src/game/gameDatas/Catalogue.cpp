/*
 * Reads the list of games from XML and accepts it only if it agrees with the registry built into
 * the program. `parse` takes the languages in turn: `readFields` turns the XML into fields, and
 * the two `departure` functions compare the ids and put the first difference into words, which
 * become `fault`. An accepted catalogue therefore has its fields in the order of `FIELD_IDS`, and
 * `field` relies on that to look one up by index.
 */
#include "game/gameDatas/Catalogue.h"

#include "game/gameDatas/UserData.h"
#include "game/miniGames/GameRegistry.h"

#include <algorithm>
#include <pugixml.hpp>

namespace zentavio {
namespace {

// pugixml gives an empty node for a missing element, and an empty text or 0 for a missing
// attribute, so absent parts show up as an empty list or value and not as an error here.
std::vector<Catalogue::Field> readFields(const pugi::xml_node& language) {
    std::vector<Catalogue::Field> fields;
    for (const pugi::xml_node element : language.children("field")) {
        Catalogue::Field field{element.attribute("id").value(), element.attribute("name").value()};
        for (const pugi::xml_node game : element.children("game"))
            field.games.push_back({game.attribute("id").value(), game.attribute("name").value(),
                                   game.attribute("message").value(), game.attribute("fps").as_int(),
                                   game.attribute("label").value()});
        fields.push_back(std::move(field));
    }
    return fields;
}

using GameName = std::pair<std::string_view, std::string_view>; // field and game

std::string quoted(std::string_view text) {
    return '"' + std::string{text} + '"';
}

/// How a language's list of games departs from the registry, or nothing.
std::string departure(const std::vector<GameName>& listed) {
    std::vector<GameName> registry;
    for (const GameEntry& game : gameRegistry())
        registry.emplace_back(game.field, game.id);
    // Up to the first difference the two are equal, so each case below has the entries that it reads.
    for (std::size_t i = 0; i < std::max(listed.size(), registry.size()); ++i) {
        if (i < listed.size() && i < registry.size() && listed[i] == registry[i])
            continue;
        if (i < listed.size() && std::ranges::count(registry, listed[i]) == 0)
            return "has " + quoted(listed[i].second) + " in " + quoted(listed[i].first) +
                   ", which this build has no game for";
        // A missing game is reported before a repeated one: with A, B, C registered and A, B, B
        // listed, the result is that C is lacking.
        if (i < registry.size() && std::ranges::count(listed, registry[i]) == 0)
            return "lacks the game " + quoted(registry[i].second) + " of " + quoted(registry[i].first);
        if (std::ranges::count(listed, listed[i]) > 1)
            return "lists the game " + quoted(listed[i].second) + " twice";
        // What is left is a misplaced game: A, C, B against a registry of A, B, C says that C
        // stands where B belongs.
        return "lists the game " + quoted(listed[i].second) + " where " + quoted(registry[i].second) +
               " belongs";
    }
    return "";
}

/// How the language's fields and games depart from the registry, which a save is repaired by: a save would
/// lose the games that the catalogue lacks. Nothing if they match.
std::string departure(const std::string& language, const std::vector<Catalogue::Field>& fields) {
    if (!std::ranges::equal(fields, FIELD_IDS, {}, &Catalogue::Field::id))
        return "its " + quoted(language) + " part does not list the five fields in their order";
    std::vector<GameName> listed;
    for (const Catalogue::Field& field : fields)
        for (const Catalogue::Game& game : field.games)
            listed.emplace_back(field.id, game.id);
    const std::string found = departure(listed);
    return found.empty() ? "" : "its " + quoted(language) + " part " + found;
}

} // namespace

// The pointer leads into `games`, so it lasts only as long as that vector is left unchanged.
const Catalogue::Game* Catalogue::Field::game(std::string_view gameId) const {
    const auto found = std::ranges::find(games, gameId, &Game::id);
    return found == games.end() ? nullptr : &*found;
}

std::optional<Catalogue> Catalogue::parse(const std::string& xml, std::string& fault) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result read = document.load_buffer(xml.data(), xml.size()); !read) {
        fault = read.description();
        return {};
    }
    Catalogue catalogue;
    for (const char* language : {"ko", "en"}) {
        catalogue.languages[language] =
            readFields(document.child("data").find_child_by_attribute("language", "name", language));
        // Success leaves `fault` empty; a difference in "ko" returns before "en" is read.
        fault = departure(language, catalogue.languages[language]);
        if (!fault.empty())
            return {};
    }
    return catalogue;
}

// An unknown language makes `at` throw.
const Catalogue::Field& Catalogue::field(const std::string& language, std::string_view fieldId) const {
    return languages.at(language).at(fieldIndex(fieldId));
}

} // namespace zentavio
