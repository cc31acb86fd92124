#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace engine {

/// The fonts by name. The first one added is the text face: it stands in for every name that the library
/// does not hold, such as those of device fonts, and for the characters that other faces lack.
class FontLibrary {
public:
    void addOutlineFont(const std::string& name, const std::string& path);
    void add(const std::string& name, std::unique_ptr<Font> font);

    /// Null only while the library is empty.
    Font* find(const std::string& name) const;

private:
    GlyphCache cache;
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::string textFace;
};

} // namespace engine
