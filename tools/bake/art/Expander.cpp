/*
 * Turns a picture's element into plain SVG by walking its tree: loops, variables and conditions
 * are worked out on the way, SVG tags are copied, and other tags are replaced by drawings or
 * shorthands. A second pass then prefixes the ids and copies in the definitions that are referred
 * to, which may refer to others in turn. A picture shown inside another gets an Expander of its
 * own with a longer prefix, so the ids of both can stand in one document. It also takes over the
 * depth reached, so pictures that show each other are stopped too.
 */
#include "Expander.h"

#include "Formula.h"
#include "Shorthands.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

// Each nested addContent counts, so plain groups and loops use this up as well as drawings do.
constexpr int DEEPEST_NESTING = 40;
const std::vector<std::string> SVG_TAGS =
    words("g svg defs use symbol path rect circle ellipse line polyline polygon text tspan linearGradient "
          "radialGradient stop pattern clipPath mask marker filter");

// What the <children/> of a drawing stands for: the content of the element that called it.
struct Call {
    pugi::xml_node element;
    // The call in whose content the element itself stands. It is null outside of any drawing,
    // where <children/> adds nothing.
    const Call* outer = nullptr;
    // The caller's variables. The content is worked out with these and not with the parameters of
    // the drawing it is put into.
    const Variables* variables = nullptr;
};

class Expander {
public:
    Expander(const Picture& picture, const Library& library, const fs::path& cache, std::string idPrefix = "",
             int depth = 0)
        : picture(picture), library(library), cache(cache), idPrefix(std::move(idPrefix)), depth(depth) {}

    void expandInto(pugi::xml_node target) {
        // The content has to come first, as the references found in it decide which definitions go
        // into <defs>.
        addContent(picture.element, target, picture.variables, {});
        pugi::xml_node defs = target.append_child("defs");
        resolveIds(target, defs);
    }

private:
    // The variables are a copy, so a <let> holds for the siblings after it and for what they
    // contain, but ends with this level.
    void addContent(pugi::xml_node source, pugi::xml_node target, Variables variables, const Call& call) {
        if (++depth > DEEPEST_NESTING)
            throw std::runtime_error("it contains itself");
        // An element without an if counts as true. On <let> and <for> an if is no condition, since
        // every attribute there names a variable.
        for (const pugi::xml_node child : source.children()) {
            const std::string tag = child.name();
            if (child.type() != pugi::node_element)
                target.append_child(pugi::node_pcdata)
                    .set_value(substitute(child.value(), variables).c_str());
            else if (tag == "let")
                assign(child, variables);
            else if (tag == "for")
                for (const Variables& round : rounds(child, variables))
                    addContent(child, target, round, call);
            else if (calculate(substitute(child.attribute("if").as_string("1"), variables), variables) != 0)
                add(child, target, variables, call);
        }
        --depth;
    }

    void add(pugi::xml_node source, pugi::xml_node target, const Variables& variables, const Call& call) {
        const std::string tag = source.name();
        // The capital tells filter steps from other tags: "feBlend" is copied as it is, while
        // "fence" is looked up as a drawing.
        const bool isFilterStep = tag.starts_with("fe") && tag.size() > 2 && std::isupper(tag[2]);
        if (tag == "children") {
            // Steps one call outwards, so a <children/> within the passed content means the
            // content given to the caller, not this same content again.
            if (call.outer)
                addContent(call.element, target, *call.variables, *call.outer);
        } else if (isFilterStep || std::ranges::count(SVG_TAGS, tag)) {
            pugi::xml_node copy = target.append_child(source.name());
            for (const pugi::xml_attribute attribute : source.attributes())
                copy.append_attribute(attribute.name()) = substitute(attribute.value(), variables).c_str();
            addContent(source, copy, variables, call);
        } else {
            within('<' + tag + '>', [&] { addShorthand(source, target, variables, call); });
        }
    }

    void addShorthand(pugi::xml_node source, pugi::xml_node target, const Variables& variables,
                      const Call& call) {
        const std::string tag = source.name();
        Arguments arguments(source, variables);
        // The sheet's drawings are looked up first, so one named "label" replaces the shorthand.
        // One named like an SVG tag is never reached, as add() copies that tag before coming here.
        if (const auto drawing = picture.sheet->drawings.find(tag);
            drawing != picture.sheet->drawings.end()) {
            // Binding comes before the group is placed, so the drawing's parameters are the first
            // to be taken from the arguments.
            const Variables inner = bind(drawing->second, arguments, variables);
            addContent(drawing->second, addPlacedGroup(target, arguments), inner,
                       {source, &call, &variables});
        } else if (tag == "at") {
            addContent(source, addPlacedGroup(target, arguments), variables, call);
        } else if (tag == "label") {
            addLabel(addPlacedGroup(target, arguments), substitute(source.child_value(), variables),
                     arguments);
        } else if (tag == "emoji") {
            addEmoji(addPlacedGroup(target, arguments), arguments, cache);
        } else if (tag == "show") {
            addPicture(addPlacedGroup(target, arguments), library.picture(arguments.take("of")));
        } else {
            throw std::runtime_error("there is no such element or drawing");
        }
        arguments.expectAllTaken();
    }

    Variables bind(pugi::xml_node drawing, Arguments& arguments, Variables variables) {
        // A fresh id for each call, "call1" and then "call2", so that a drawing used twice can
        // give its own parts different ids.
        variables["id"] = "call" + std::to_string(++serial);
        // Parameters are bound in order into the growing set, so a default can use the parameters
        // before it, with the values that were passed in. The attribute "name" is the drawing's
        // own and cannot be a parameter.
        for (const pugi::xml_attribute parameter : drawing.attributes())
            if (const std::string name = parameter.name(); name != "name")
                variables[name] =
                    arguments.has(name) ? arguments.take(name) : substitute(parameter.value(), variables);
        return variables;
    }

    void addPicture(pugi::xml_node target, const Picture& shown) {
        // Centred on the origin of its group: a picture 100 wide starts at x = -50.
        const pugi::xml_node frame = addElement(target, "svg",
                                                {{"x", toText(-shown.width / 2)},
                                                 {"y", toText(-shown.height / 2)},
                                                 {"width", toText(shown.width)},
                                                 {"height", toText(shown.height)}});
        const std::string prefix = idPrefix + "shown" + std::to_string(++serial) + '-';
        within(shown.name, [&] { Expander(shown, library, cache, prefix, depth).expandInto(frame); });
        // The inner Expander has prefixed these ids. Without this entry the outer pass would
        // prefix them a second time and look for their definitions in the wrong sheet.
        finished.insert(frame);
    }

    // Copies in the definitions that are referred to. Ids get a prefix, as another sheet may use the same.
    void resolveIds(pugi::xml_node root, pugi::xml_node defs) {
        prefixIds(root);
        // The set grows while it is emptied, as a copied definition can refer to others. An id met
        // before, in the content or in an earlier copy, is not copied again, which also ends
        // circles.
        while (!wanted.empty()) {
            const std::string id = wanted.extract(wanted.begin()).value();
            if (defined.contains(id))
                continue;
            if (!picture.sheet->defs.contains(id))
                throw std::runtime_error("nothing has the id \"" + id + '"');
            // A definition is worked out with the picture's variables, whatever was set at the
            // place that refers to it.
            add(picture.sheet->defs.at(id), defs, picture.variables, {});
            prefixIds(defs.last_child());
        }
    }

    void prefixIds(pugi::xml_node element) {
        if (finished.contains(element))
            return;
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            if (name == "id") {
                defined.insert(value);
                attribute = (idPrefix + value).c_str();
            } else if (value.starts_with("url(#") || (name == "href" && value.starts_with('#'))) {
                // With the prefix "shown1-", "url(#glow)" has its name from 5 up to the bracket at
                // 9, so "glow" is wanted and the value becomes "url(#shown1-glow)". An href has no
                // bracket, and the name then runs to the end.
                const size_t start = value.find('#') + 1;
                wanted.insert(value.substr(start, value.find(')') - start));
                attribute = value.insert(start, idPrefix).c_str();
            }
        }
        for (const pugi::xml_node child : element.children())
            prefixIds(child);
    }

    const Picture& picture;
    const Library& library;
    const fs::path& cache;
    const std::string idPrefix;
    int depth;
    int serial = 0;
    // Both hold ids without the prefix, as the sheet spells them.
    std::set<std::string> wanted, defined;
    std::set<pugi::xml_node> finished; // shown pictures, whose ids are resolved already
};

} // namespace

std::string expand(const Picture& picture, const Library& library, const fs::path& cache) {
    pugi::xml_document document;
    // There is no width or height, and the content stretches to whatever size it is drawn at. SVG
    // filters work in linearRGB by default; the setting here is inherited by all elements that do
    // not set their own.
    const pugi::xml_node root =
        addElement(document, "svg",
                   {{"xmlns", "http://www.w3.org/2000/svg"},
                    {"viewBox", "0 0 " + toText(picture.width) + ' ' + toText(picture.height)},
                    {"preserveAspectRatio", "none"},
                    {"color-interpolation-filters", "sRGB"}});
    Expander(picture, library, cache).expandInto(root);
    return toXml(root);
}

} // namespace bake
