#include "engine/text/FontLibrary.h"

#include "engine/Services.h"
#include "engine/text/OutlineFont.h"

namespace engine {

void FontLibrary::addOutlineFont(const std::string& name, const std::string& path) {
    auto font = std::make_unique<OutlineFont>(device().files.read(path).value_or(""), cache, find(textFace));
    if (font->isUsable())
        add(name, std::move(font));
    else
        warn("cannot load " + path);
}

void FontLibrary::add(const std::string& name, std::unique_ptr<Font> font) {
    if (fonts.empty())
        textFace = name;
    fonts.try_emplace(name, std::move(font));
}

Font* FontLibrary::find(const std::string& name) const {
    for (const std::string& family : {name, textFace})
        if (const auto found = fonts.find(family); found != fonts.end())
            return found->second.get();
    return nullptr;
}

} // namespace engine
