#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace engine {

/// The fonts by name. The first one added is the text face: it stands in for the device fonts, and for the
/// characters that other faces lack.
class FontLibrary {
public:
    void addOutlineFont(const std::string& name, const std::string& path);
    void add(const std::string& name, std::unique_ptr<Font> font);

    void addDeviceFont(const std::string& name) { fonts.try_emplace(name, textFace); }

    /// The empty name is the text face's. So is an unknown one, after a warning. Null only without any font.
    Font* find(const std::string& name);

private:
    GlyphCache cache;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::shared_ptr<Font> textFace;
};

} // namespace engine
