/*
 * Bakes one atlas: its pictures are rendered and then packed onto one page or several, saved as
 * single files, or packed as the glyphs of bitmap fonts. For the packed kinds each sprite is first
 * cut into patches, which must be done before packing, as the pages place patches and not whole
 * sprites. An index written beside each image tells where the patches lie and how they make up the
 * pictures again. The pages give out pointers to sprites, so the sprites have to stay in place
 * until the last file is written.
 */
#include "Outputs.h"

#include "Formula.h"
#include "Page.h"
#include "Shorthands.h"
#include "Typefaces.h"

#include <cmath>

namespace bake {
namespace {

void addNumbers(pugi::xml_node element, std::initializer_list<std::pair<const char*, double>> numbers) {
    for (const auto& [name, number] : numbers)
        element.append_attribute(name) = toText(number).c_str();
}

// A line for each: its box on the page, then the box that it fills in the picture.
std::string listPatches(const Sprite& sprite, const Page& page) {
    std::string list = "\n";
    for (const Patch& patch : sprite.patches) {
        // Place and frame share an origin, and the list counts from the frame's corner: a patch at
        // x = 12 in a frame that starts at -4 is listed at 16.
        const Box place{patch.place.x - sprite.frame.x, patch.place.y - sprite.frame.y, patch.place.width,
                        patch.place.height};
        for (const Box box : {page.regionOf(patch), place})
            for (const int number : {box.x, box.y, box.width, box.height})
                list += ' ' + std::to_string(number);
        list += '\n';
    }
    return list;
}

void writePage(const Page& page, const Renderer& renderer, const fs::path& index, const fs::path& image) {
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "TextureAtlas", {{"imagePath", image.filename()}});
    for (const Sprite* sprite : page.sprites()) {
        const pugi::xml_node entry = addElement(root, "SubTexture", {{"name", sprite->picture->name}});
        const Box frame = sprite->frame;
        addNumbers(entry,
                   {{"width", frame.width}, {"height", frame.height}, {"density", sprite->picture->density}});
        entry.text() = listPatches(*sprite, page).c_str();
    }
    // The image goes first, so if saving it throws, no new index is written for it.
    page.save(image, renderer);
    writeFile(index, toXml(root));
}

void writePages(const std::vector<Page>& pages, const Renderer& renderer, const fs::path& folder) {
    const auto file = [&](size_t number, const char* extension) {
        // The files are named after their folder: page 0 of "bear" is bear/bear0.png with
        // bear/bear0.xml.
        return folder / (folder.filename().string() + std::to_string(number) + extension);
    };
    inParallel(pages.size(), [&](size_t number) {
        writePage(pages[number], renderer, file(number, ".xml"), file(number, ".png"));
    });
    // Clears pages left by a run that had more of them. remove() returns false where there is no
    // file, which ends the loop: with three pages now and five before, it deletes 3 and 4 and
    // stops at 5.
    for (size_t stale = pages.size(); fs::remove(file(stale, ".xml")); ++stale)
        fs::remove(file(stale, ".png"));
}

void writeFiles(const std::vector<Sprite>& sprites, const Renderer& renderer, const fs::path& folder) {
    inParallel(sprites.size(), [&](size_t index) {
        const Sprite& sprite = sprites[index];
        fs::path file = folder / sprite.picture->name;
        if (!file.has_extension())
            file += ".png";
        // The frame is part of the key, so sprites that differ in nothing else still get different
        // keys.
        std::string key = sprite.digest;
        for (const int number : {sprite.frame.x, sprite.frame.y, sprite.frame.width, sprite.frame.height})
            key += ' ' + std::to_string(number);
        renderer.save(file, key, [&] {
            Bitmap whole = sprite.untrimmed();
            // The bitmap is premultiplied until here, and the encoders expect straight alpha.
            whole.straighten();
            return whole;
        });
    });
}

// A glyph is a picture with the line across its middle and the letter centred on it.
void addGlyph(pugi::xml_node chars, const Sprite& sprite, Box region) {
    const Variables& glyph = sprite.picture->variables;
    // Lists of letters are split at spaces, so the space itself has to be written as a word.
    const std::string letter = valueOf("letter", glyph) == "space" ? " " : valueOf("letter", glyph);
    const double advance =
        outlineOf(letter, "display", calculate("size", glyph)).width + calculate("spacing", glyph);
    const pugi::xml_node entry = addElement(chars, "char", {{"id", std::to_string(decodeUtf8(letter)[0])}});
    addNumbers(entry, {{"x", region.x}, {"y", region.y}, {"width", region.width}, {"height", region.height}});
    // The advance is centred in the frame, and the offset is the distance from its left edge to
    // the ink. With frame.x = -12, a frame 64 wide and an advance of 50, the ink starts at 12 and
    // the advance at 7, so xoffset is 5. Vertically the line is centred in H in the same way.
    addNumbers(entry, {{"xoffset", std::round(-sprite.frame.x - (sprite.frame.width - advance) / 2)},
                       {"yoffset", std::round(-sprite.frame.y - calculate("(H - line) / 2", glyph))},
                       {"xadvance", std::round(advance)}});
}

pugi::xml_node startFont(pugi::xml_document& document, const Variables& glyph, const std::string& image) {
    const pugi::xml_node root = addElement(document, "font");
    // Line and size come from the glyph that starts the font and hold for all of it, so its other
    // glyphs should have the same.
    const std::string& line = valueOf("line", glyph);
    addElement(root, "info", {{"face", valueOf("font", glyph)}, {"size", line}});
    addElement(root, "common",
               {{"lineHeight", line}, {"base", toText(std::round(calculate("line/2 + size*0.35", glyph)))}});
    addElement(addElement(root, "pages"), "page", {{"id", "0"}, {"file", image}});
    return addElement(root, "chars");
}

void writeFonts(const Page& page, const Renderer& renderer, const fs::path& folder) {
    const std::string image = folder.filename().string() + ".png";
    std::map<std::string, pugi::xml_document> fonts;
    for (const Sprite* sprite : page.sprites())
        within(sprite->picture->place(), [&] {
            // The first glyph of a font creates its document here and its <chars> below; later
            // ones find both. All fonts of the atlas share the one image.
            pugi::xml_document& font = fonts[valueOf("font", sprite->picture->variables)];
            const pugi::xml_node chars = font.child("font").child("chars");
            addGlyph(chars ? chars : startFont(font, sprite->picture->variables, image), *sprite,
                     page.regionOf(sprite->patches.front()));
        });
    page.save(folder / image, renderer);
    for (const auto& [name, font] : fonts)
        writeFile(folder / (name + ".fnt"), toXml(font));
}

} // namespace

void bakeAtlas(const Atlas& atlas, Renderer& renderer, const fs::path& assets) {
    std::vector<Sprite> sprites = renderer.render(atlas.pictures);
    // With no sprites nothing is written, and files from an earlier run stay.
    if (sprites.empty())
        return;
    // The cutter gets a copy of the bitmap, so the sprite keeps its own for drawing the page. The
    // return type is spelled out because the lambda would otherwise return a copy of all the
    // sprites.
    const auto cutBy = [&](std::vector<Patch> (*cut)(Bitmap)) -> const std::vector<Sprite>& {
        inParallel(sprites.size(),
                   [&](size_t index) { sprites[index].patches = cut(sprites[index].bitmap); });
        return sprites;
    };
    switch (atlas.output) {
    case Output::onePage:
        return writePage(packOnePage(cutBy(cutIntoPatches)), renderer, assets / (atlas.name + "Atlas.xml"),
                         assets / (atlas.name + ".png"));
    case Output::pages:
        return writePages(packPages(cutBy(cutIntoPatches)), renderer, assets / atlas.name);
    case Output::files:
        // Single files are placed by the picture's name alone, without a folder for the atlas.
        return writeFiles(sprites, renderer, assets);
    case Output::fonts:
        return writeFonts(packOnePage(cutBy(asOnePatch)), renderer, assets / atlas.name);
    }
}

} // namespace bake
