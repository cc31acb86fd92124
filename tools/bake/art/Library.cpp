/*
 * Reads the whole art folder when constructed: each subfolder becomes an atlas, and the sheets in
 * it yield their pictures, with loops, languages and frames written out as single entries. A sheet
 * is read once and kept by name, after taking over the definitions of the kit and of its imports.
 * Pictures and definitions are handles into the sheets' documents, not copies, so the Library has
 * to outlive whatever uses them. Nothing is drawn here; a picture only carries its element and the
 * variables to expand it with later.
 */
#include "Library.h"

#include "Formula.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

const std::string KIT = "kit";
const std::map<std::string, Output> OUTPUTS{
    {"page", Output::onePage}, {"pages", Output::pages}, {"files", Output::files}, {"fonts", Output::fonts}};

std::set<fs::path> entriesOf(const fs::path& folder) {
    // A directory is listed in no particular order. The set sorts it, so atlases and pictures come
    // in the same order on every run.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// "2..5", "red green" or, where the items hold spaces, "Go home, Play again".
std::vector<std::string> itemsOf(const std::string& list) {
    std::vector<std::string> items;
    int first = 0, last = 0;
    // Both ends are included: "2..5" gives 2, 3, 4 and 5, while "5..2" gives nothing.
    if (std::sscanf(list.c_str(), "%d..%d", &first, &last) == 2) {
        for (int number = first; number <= last; ++number)
            items.push_back(std::to_string(number));
        return items;
    }
    // A comma followed by a space marks the form with commas. After that each comma separates, so
    // "a b, c,d" gives "a b", "c" and "d".
    if (list.find(", ") == std::string::npos)
        return words(list);
    items = split(list, ',');
    for (std::string& item : items)
        item.erase(0, item.find_first_not_of(' '));
    return items;
}

// "bear_##" and 3 make "bear_03".
std::string numbered(std::string name, int number) {
    // All # are counted but replaced as one run from the first, so they have to stand together.
    // With "bear_##", 12 makes "bear_12" and 100 is refused. A name without # is refused as well,
    // before start, which is then npos, is used.
    const size_t start = name.find('#'), places = size_t(std::ranges::count(name, '#'));
    const std::string digits = std::to_string(number);
    if (digits.size() > places)
        throw std::runtime_error("the name needs a # for each digit of the frame number");
    return name.replace(start, places, std::string(places - digits.size(), '0') + digits);
}

void addFrames(const Sheet& sheet, pugi::xml_node element, Variables variables, Atlas& atlas) {
    // Reads the variables as they are at each call, so name and density can use W, H, frame, t and
    // turn, while size and frames are read too early for that.
    const auto attribute = [&](const char* name, const char* fallback) {
        return substitute(element.attribute(name).as_string(fallback), variables);
    };
    const auto size = words(attribute("size", ""));
    if (size.size() != 2)
        throw std::runtime_error("size=\"WIDTH HEIGHT\" is needed");
    const int frames = int(calculate(attribute("frames", "1")));
    variables["W"] = size[0];
    variables["H"] = size[1];
    variables["frames"] = toText(frames);
    for (int frame = 0; frame < frames; ++frame) {
        variables["frame"] = toText(frame);
        // Runs from 0 to 1 with both ends included: five frames give 0, 0.25, 0.5, 0.75 and 1. The
        // max keeps a single frame from dividing by zero and leaves it at 0.
        variables["t"] = std::to_string(double(frame) / std::max(frames - 1, 1));
        // Stops short of 360, which would repeat the first frame: four frames give 0, 90, 180 and
        // 270.
        variables["turn"] = toText(360.0 * frame / frames);
        const std::string name = attribute("name", "");
        // The attribute decides about numbering and not the count, so frames="1" needs a # in the
        // name too. Numbers start at 0.
        atlas.pictures.push_back({element.attribute("frames") ? numbered(name, frame) : name, &sheet, element,
                                  variables, calculate(size[0]), calculate(size[1]),
                                  calculate(attribute("density", "1"))});
    }
}

void addLanguages(const Sheet& sheet, pugi::xml_node element, Variables variables, Atlas& atlas) {
    // Looks at the name before substitution. Without {lang} in it both languages would bear the
    // same name, which readAtlas refuses, so the picture is made once and lang is not set.
    if (std::string_view(element.attribute("name").value()).find("{lang}") == std::string_view::npos)
        return addFrames(sheet, element, variables, atlas);
    for (const char* language : {"ko", "en"}) {
        variables["lang"] = language;
        addFrames(sheet, element, variables, atlas);
    }
}

void addPictures(const Sheet& sheet, pugi::xml_node parent, Variables variables, Atlas& atlas) {
    // The variables are a copy, so a <let> inside a <for> ends with its round.
    for (const pugi::xml_node element : parent.children()) {
        const std::string tag = element.name();
        if (tag == "picture")
            within(std::string("picture ") + element.attribute("name").value(),
                   [&] { addLanguages(sheet, element, variables, atlas); });
        else if (tag == "for")
            for (const Variables& round : rounds(element, variables))
                addPictures(sheet, element, round, atlas);
        else if (tag == "let")
            assign(element, variables);
        else if (tag != "defs" && tag != "drawing" && tag != "import")
            throw std::runtime_error('<' + tag + "> belongs in a <picture>, a <drawing> or <defs>");
    }
}

void inherit(Sheet& sheet, const Sheet& from) {
    // A later entry replaces an earlier one of the same name, so the order of the calls decides
    // which definition wins.
    const auto overlay = [](auto& target, const auto& source) {
        for (const auto& [name, value] : source)
            target[name] = value;
    };
    overlay(sheet.drawings, from.drawings);
    overlay(sheet.defs, from.defs);
    overlay(sheet.variables, from.variables);
}

} // namespace

Library::Library(fs::path artFolder) : folder(std::move(artFolder)) {
    // Files directly in the folder, such as the kit's sheet, make no atlas.
    for (const fs::path& entry : entriesOf(folder))
        if (fs::is_directory(entry))
            allAtlases.push_back(readAtlas(entry.filename()));
}

const Picture& Library::picture(const std::string& path) const {
    // The comparison with ends_with comes first to spare joining the two names for each picture
    // that cannot match.
    for (const Atlas& atlas : allAtlases)
        for (const Picture& picture : atlas.pictures)
            if (path.ends_with(picture.name) && atlas.name + '/' + picture.name == path)
                return picture;
    throw std::runtime_error("there is no picture \"" + path + "\" (write atlas/name)");
}

const Sheet& Library::sheet(const std::string& name) {
    // The entry is in the map before it is read, so sheets that import each other do not recurse
    // forever; the second visit gets what has been read so far. References into a std::map stay
    // valid while reading adds further sheets.
    const auto [entry, isNew] = sheets.try_emplace(name);
    Sheet& sheet = entry->second;
    if (isNew) {
        sheet.name = name;
        sheet.file = folder / (name + ".svg");
        sheet.document = readXml(sheet.file);
        within(sheet.file, [&] { readDefinitions(sheet); });
    }
    return sheet;
}

void Library::readDefinitions(Sheet& target) {
    const pugi::xml_node root = target.document.document_element();
    // From the general to the particular: the kit, then the imports in order, then the sheet's own
    // definitions, each replacing what came before. The <let>s come after the imports so that they
    // can use inherited variables. The kit skips itself.
    if (target.name != KIT)
        inherit(target, sheet(KIT));
    for (const pugi::xml_node import : root.children("import"))
        inherit(target, sheet(import.attribute("sheet").value()));
    for (const pugi::xml_node let : root.children("let"))
        assign(let, target.variables);
    for (const pugi::xml_node drawing : root.children("drawing"))
        target.drawings[drawing.attribute("name").value()] = drawing;
    for (const pugi::xml_node defs : root.children("defs"))
        for (const pugi::xml_node def : defs.children())
            target.defs[def.attribute("id").value()] = def;
}

Atlas Library::readAtlas(const std::string& name) {
    Atlas atlas{name, Output::onePage};
    // A folder without atlas.xml is baked to one page.
    if (const fs::path manifest = folder / name / "atlas.xml"; fs::exists(manifest)) {
        const auto output = OUTPUTS.find(readXml(manifest).child("atlas").attribute("output").value());
        if (output == OUTPUTS.end())
            throw std::runtime_error(manifest.string() + ": output is page, pages, files or fonts");
        atlas.output = output->second;
    }
    for (const fs::path& file : entriesOf(folder / name))
        if (file.extension() == ".svg") {
            const Sheet& source = sheet(name + '/' + file.stem().string());
            within(file,
                   [&] { addPictures(source, source.document.document_element(), source.variables, atlas); });
        }
    // Names have to be unique in the whole atlas, across its sheets as well as its loops. emplace
    // keeps the first entry, so the error names the sheet that had the name first.
    std::map<std::string, const Sheet*> owners;
    for (const Picture& picture : atlas.pictures)
        if (const auto [owner, isNew] = owners.emplace(picture.name, picture.sheet); !isNew)
            throw std::runtime_error(picture.place() + ": the name is taken in " + owner->second->name);
    return atlas;
}

void assign(pugi::xml_node let, Variables& variables) {
    for (const pugi::xml_attribute attribute : let.attributes())
        variables[attribute.name()] = substitute(attribute.value(), variables);
}

std::vector<Variables> rounds(pugi::xml_node loop, const Variables& variables) {
    std::vector<Variables> all;
    // The lists run side by side and are not combined: color="red green" with x="1..2" gives two
    // rounds, red with 1 and green with 2. The first list sets the number of rounds. Each is
    // substituted with the outer variables, so one list cannot use another's item.
    for (const pugi::xml_attribute list : loop.attributes()) {
        const auto items = itemsOf(substitute(list.value(), variables));
        if (list == loop.first_attribute())
            all.assign(items.size(), variables);
        if (items.size() != all.size())
            throw std::runtime_error(std::string("<for>: the list ") + list.name() + " differs in length");
        for (size_t index = 0; index < items.size(); ++index) {
            // Counts from 0, and in a nested <for> hides the index of the outer one.
            all[index].insert_or_assign("index", std::to_string(index));
            all[index].insert_or_assign(list.name(), items[index]);
        }
    }
    return all;
}

} // namespace bake
