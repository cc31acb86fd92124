#pragma once

#include "Support.h"
#include "Values.h"

namespace bake {

// The attributes of a shorthand element. Each is taken once, so what is left over is a slip of the pen.
class Arguments {
public:
    Arguments(pugi::xml_node element, const Variables& variables);

    bool has(const std::string& name) const { return values.contains(name); }
    std::string take(const std::string& name, const std::string& fallback = "");
    double takeNumber(const std::string& name, double fallback);
    void expectAllTaken() const;

private:
    Variables values;
};

pugi::xml_node addElement(pugi::xml_node parent, const char* tag, const Variables& attributes = {});

// Adds a group that is moved, turned, scaled and shadowed as the arguments say.
pugi::xml_node addPlacedGroup(pugi::xml_node parent, Arguments& arguments);
void addLabel(pugi::xml_node parent, const std::string& text, Arguments& arguments);
// The emoji's bitmap is left in the cache folder, where the renderer looks for linked files.
void addEmoji(pugi::xml_node parent, Arguments& arguments, const fs::path& cache);

} // namespace bake
