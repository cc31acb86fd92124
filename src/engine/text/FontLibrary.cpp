#include "engine/text/FontLibrary.h"

#include "engine/Services.h"
#include "engine/text/OutlineFont.h"

namespace engine {

void FontLibrary::addOutlineFont(const std::string& name, const std::string& path, bool isBold) {
    auto font =
        std::make_unique<OutlineFont>(device().files.read(path).value_or(""), cache, find(textFace, true));
    if (font->isUsable())
        add(name, std::move(font), isBold);
    else
        warn("cannot load " + path);
}

void FontLibrary::add(const std::string& name, std::unique_ptr<Font> font, bool isBold) {
    if (fonts.empty())
        textFace = name;
    fonts.try_emplace({name, isBold}, std::move(font));
}

Font* FontLibrary::find(const std::string& name, bool isBold) const {
    for (const std::string& family : {name, textFace})
        for (const bool bold : {isBold, !isBold})
            if (const auto found = fonts.find({family, bold}); found != fonts.end())
                return found->second.get();
    return nullptr;
}

} // namespace engine
