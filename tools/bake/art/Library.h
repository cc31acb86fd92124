#pragma once

#include "Support.h"
#include "Values.h"

namespace bake {

// What a sheet's pictures can use: its own definitions, those of the sheets it imports, and the kit's.
struct Sheet {
    std::string name; // "common/round"
    fs::path file;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> drawings, defs;
    Variables variables;
};

// One picture to bake: a <picture> element in one language at one frame.
struct Picture {
    std::string name;
    const Sheet* sheet;
    pugi::xml_node element;
    Variables variables;
    double width, height, density;

    std::string place() const { return sheet->file.string() + ": picture " + name; }
};

enum class Output { onePage, pages, files, fonts };

struct Atlas {
    std::string name;
    Output output;
    std::vector<Picture> pictures;
};

// Everything under content/art.
class Library {
public:
    explicit Library(fs::path folder);

    const std::vector<Atlas>& atlases() const { return allAtlases; }
    // By "atlas/name".
    const Picture& picture(const std::string& path) const;

private:
    const Sheet& sheet(const std::string& name);
    void readDefinitions(Sheet& sheet);
    Atlas readAtlas(const std::string& name);

    fs::path folder;
    std::map<std::string, Sheet> sheets;
    std::vector<Atlas> allAtlases;
};

// Adds the element's attributes, in order, so that each can use those before it.
void assign(pugi::xml_node let, Variables& variables);
// The variables of each round of a <for>.
std::vector<Variables> rounds(pugi::xml_node loop, const Variables& variables);

} // namespace bake
