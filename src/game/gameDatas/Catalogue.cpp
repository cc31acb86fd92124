#include "game/gameDatas/Catalogue.h"

#include "game/gameDatas/UserData.h"
#include "game/miniGames/GameRegistry.h"

#include <algorithm>
#include <pugixml.hpp>

namespace zentavio {
namespace {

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

bool listsTheRegistry(const std::vector<Catalogue::Field>& fields) {
    std::vector<const GameEntry*> listed;
    for (const Catalogue::Field& field : fields)
        for (const Catalogue::Game& game : field.games)
            listed.push_back(findGame(field.id, game.id));
    return std::ranges::equal(fields, FIELD_IDS, {}, &Catalogue::Field::id) &&
           std::ranges::equal(listed, gameRegistry(), {}, {}, [](const GameEntry& game) { return &game; });
}

} // namespace

const Catalogue::Game* Catalogue::Field::game(std::string_view gameId) const {
    const auto found = std::ranges::find(games, gameId, &Game::id);
    return found == games.end() ? nullptr : &*found;
}

std::optional<Catalogue> Catalogue::parse(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    Catalogue catalogue;
    for (const char* language : {"ko", "en"}) {
        catalogue.languages[language] =
            readFields(document.child("data").find_child_by_attribute("language", "name", language));
        if (!listsTheRegistry(catalogue.languages[language]))
            return {};
    }
    return catalogue;
}

const Catalogue::Field& Catalogue::field(const std::string& language, std::string_view fieldId) const {
    return languages.at(language).at(fieldIndex(fieldId));
}

} // namespace zentavio
