/*
 * Registers fonts under names and resolves a name to a font, with the first font added standing in
 * where a name has none.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Services.h"
#include "engine/text/OutlineFont.h"

namespace engine {

void FontLibrary::addOutlineFont(const std::string& name, const std::string& path) {
    // An unreadable file becomes empty bytes, which leave the font unusable and so end in the
    // warning below.
    auto font = std::make_unique<OutlineFont>(device().files.read(path).value_or(""), cache, textFace.get());
    if (font->isUsable())
        add(name, std::move(font));
    else
        warn("cannot load " + path);
}

void FontLibrary::add(const std::string& name, std::unique_ptr<Font> font) {
    // A name that is taken keeps the font it has.
    const auto added = fonts.try_emplace(name, std::move(font)).first;
    if (!textFace)
        textFace = added->second;
}

Font* FontLibrary::find(const std::string& name) {
    if (name.empty())
        return textFace.get();
    const auto [entry, isUnknown] = fonts.try_emplace(name, textFace);
    if (isUnknown)
        warn("there is no font \"" + name + "\"");
    return entry->second.get();
}

} // namespace engine
