#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A TrueType or OpenType face, rendered at the size that it has in the window.
class OutlineFont : public Font {
public:
    /// Characters that the face lacks or draws blank come from `fallback`, if there is one.
    OutlineFont(std::string file, GlyphCache& cache, Font* fallback);

    bool isUsable() const { return face != nullptr; }
    float advance(char32_t character) override;
    float lineHeight() const override { return 1.3F; }
    void draw(DrawList& list, const DrawState& state, char32_t character, const Pen& pen) override;

private:
    struct Metrics {
        bool exists = false;
        float advance = 0, top = 0;
    };
    const Metrics& metricsOf(char32_t character);
    GlyphCache::Rendering render(const GlyphCache::Key& key);

    std::string file; // the face reads from it
    std::shared_ptr<FT_LibraryRec_> library;
    FT_FaceRec_* face = nullptr; // freed with the library
    GlyphCache& cache;
    Font* fallback;
    std::map<char32_t, Metrics> metrics;
};

} // namespace engine
