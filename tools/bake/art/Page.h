#pragma once

#include "Renderer.h"

namespace bake {

// The patches of some sprites packed into one texture, equal ones sharing a region.
class Page {
public:
    explicit Page(int largestSide) : largestSide(largestSide) {}

    // Adds all of the sprites or, if they do not fit, none.
    bool add(const std::vector<const Sprite*>& more);
    // Packs again into the smallest area that it finds.
    void tighten();
    void save(const fs::path& file, const Renderer& renderer) const;

    const std::vector<const Sprite*>& sprites() const { return members; }
    // Without its border.
    Box regionOf(const Patch& patch) const { return layout.regions.at(patch.digest); }

private:
    struct Layout {
        int width = 0, height = 0;
        std::map<std::string, Box> regions; // by digest
        bool fits = false;
    };

    Layout pack(const std::vector<const Sprite*>& sprites, int width) const;

    int largestSide;
    std::vector<const Sprite*> members;
    Layout layout;
};

Page packOnePage(const std::vector<Sprite>& sprites);
// A sheet's pictures are mostly drawn together, so each sheet stays on one page if it can.
std::vector<Page> packPages(const std::vector<Sprite>& sprites);

} // namespace bake
