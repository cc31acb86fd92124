/*
 * Turns shorthand elements into plain SVG: placed groups, outlined labels and emoji images.
 * Arguments holds an element's attributes with their {...} forms already replaced, and the
 * functions here take out the ones they understand. What remains is an error, so expectAllTaken
 * has to follow the last take. New elements are appended to the given parent, and a placed group
 * is returned so that content can be put inside it.
 */
#include "Shorthands.h"

#include "Formula.h"
#include "Typefaces.h"

namespace bake {
namespace {

constexpr double EMOJI_ASPECT = 136.0 / 128;
// The Unicode variation selector that asks for the coloured form. It may follow the character in
// typed text and must not count as a second one.
constexpr char32_t EMOJI_STYLE_MARK = 0xFE0F;
const std::map<std::string, double> ANCHORS{{"start", 0}, {"middle", 0.5}, {"end", 1}};

char32_t emojiCode(const std::string& text) {
    // Hexadecimal wins over a literal reading: "1f600" is U+1F600, and a lone "5" is code 5, not
    // the digit's character.
    if (!text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
        return char32_t(std::stoul(text, nullptr, 16));
    std::u32string codes = decodeUtf8(text);
    std::erase(codes, EMOJI_STYLE_MARK);
    if (codes.size() != 1)
        throw std::runtime_error("of=\"" + text + "\" is not one character or one hexadecimal code");
    return codes[0];
}

} // namespace

Arguments::Arguments(pugi::xml_node element, const Variables& variables) {
    for (const pugi::xml_attribute attribute : element.attributes())
        values[attribute.name()] = substitute(attribute.value(), variables);
    // A condition is no argument of the shorthand, and left in place it would make expectAllTaken
    // fail.
    values.erase("if");
}

// Taking removes the entry, so a second take of the same name gets the fallback. An attribute that
// is present but empty gives "", not the fallback.
std::string Arguments::take(const std::string& name, const std::string& fallback) {
    const auto entry = values.extract(name);
    return entry ? entry.mapped() : fallback;
}

double Arguments::takeNumber(const std::string& name, double fallback) {
    return has(name) ? calculate(take(name)) : fallback;
}

void Arguments::expectAllTaken() const {
    if (!values.empty())
        throw std::runtime_error("it has no attribute \"" + values.begin()->first + '"');
}

pugi::xml_node addElement(pugi::xml_node parent, const char* tag, const Variables& attributes) {
    pugi::xml_node element = parent.append_child(tag);
    for (const auto& [name, value] : attributes)
        element.append_attribute(name.c_str()) = value.c_str();
    return element;
}

// A shadow of "1" means the filter with the id "drop", and other values except "0" are ids
// themselves. The effects nest inside it in the order of the list, with the transform innermost.
pugi::xml_node addPlacedGroup(pugi::xml_node parent, Arguments& arguments) {
    // Effects go on an outer group, so that a shadow falls downwards however its owner is turned.
    if (const std::string shadow = arguments.take("shadow", "0"); shadow != "0")
        parent = addElement(parent, "g", {{"filter", "url(#" + (shadow == "1" ? "drop" : shadow) + ')'}});
    for (const char* effect : {"opacity", "filter", "clip-path", "mask"})
        if (arguments.has(effect))
            parent = addElement(parent, "g", {{effect, arguments.take(effect)}});
    // SVG applies the rightmost step first: content is scaled, then turned, then moved, and the
    // element's own transform comes last. The scale is passed on as text, so it may be two
    // numbers, such as "-1 1" for a mirror image.
    std::string transform = arguments.take("transform");
    transform += " translate(" + toText(arguments.takeNumber("x", 0));
    transform += ' ' + toText(arguments.takeNumber("y", 0));
    transform += ") rotate(" + toText(arguments.takeNumber("rotate", 0));
    transform += ") scale(" + arguments.take("scale", "1") + ')';
    return addElement(parent, "g", {{"transform", transform.substr(transform.starts_with(' '))}});
}

void addLabel(pugi::xml_node parent, const std::string& text, Arguments& arguments) {
    // At the default size of 40 the edge is 4 and the lip 2.6. With a rim, the reach is 6.8.
    const double size = arguments.takeNumber("size", 40);
    const std::string outline = arguments.take("outline", "#773302");
    const double edge = arguments.takeNumber("edge", outline == "none" ? 0 : size / 10);
    const double lip = arguments.takeNumber("lip", edge * 0.65);
    const std::string rim = arguments.take("rim");
    const double reach = rim.empty() ? edge : edge * 1.7;
    const Outline letters =
        outlineOf(text, arguments.take("face", "display"), size, arguments.takeNumber("spacing", 0));
    const double fullWidth = letters.width + 2 * reach;
    // Labels shrink to fit but never grow: letters 192 wide with an edge of 4 and no rim are 200
    // in all, so a fit of 100 gives 0.5. The floor of 1 prevents a division by zero when the text
    // is empty.
    const double fit = std::min(1.0, arguments.takeNumber("fit", fullWidth) / std::max(fullWidth, 1.0));
    const auto anchor = ANCHORS.find(arguments.take("anchor", "middle"));
    if (anchor == ANCHORS.end())
        throw std::runtime_error("anchor is start, middle or end");

    const pugi::xml_node group =
        addElement(parent, "g", {{"transform", "scale(" + toText(fit) + ')'}, {"stroke-linejoin", "round"}});
    // A stroke is centred on its path, so twice the spread reaches out by the spread.
    const auto addLayer = [&](const std::string& paint, double spread, double y) {
        addElement(
            group, "path",
            {{"d", letters.path},
             {"transform", "translate(" + toText(-letters.width * anchor->second) + ' ' + toText(y) + ')'},
             {"fill", paint},
             {"stroke", paint},
             {"stroke-width", toText(2 * spread)}});
    };
    // Layers are painted from back to front. Rim and outline are each drawn low and high, and the
    // fill only high, so the low copies show as a lip beneath the letters. Both rims precede both
    // outlines, or the second rim would cover the first outline.
    for (const double y : {lip / 2, -lip / 2})
        if (!rim.empty())
            addLayer(rim, reach, y);
    for (const double y : {lip / 2, -lip / 2})
        addLayer(outline, edge, y);
    addLayer(arguments.take("fill", "#fff"), arguments.takeNumber("weight", 0), -lip / 2);
}

void addEmoji(pugi::xml_node parent, Arguments& arguments, const fs::path& cache) {
    const char32_t code = emojiCode(arguments.take("of"));
    const std::string file = "emoji/" + std::to_string(code) + ".png";
    if (!fs::exists(cache / file)) {
        Bitmap bitmap = emojiBitmap(code);
        // FreeType's colour bitmaps have premultiplied alpha, while PNG stores straight alpha.
        bitmap.straighten();
        writeFile(cache / file, bitmap.toPng());
    }
    // The size is the height: 128 gives a width of 136, placed from -68, -64 so that the middle is
    // at the origin.
    const double height = arguments.takeNumber("size", 128), width = height * EMOJI_ASPECT;
    addElement(parent, "image",
               {{"href", file},
                {"x", toText(-width / 2)},
                {"y", toText(-height / 2)},
                {"width", toText(width)},
                {"height", toText(height)}});
}

} // namespace bake
