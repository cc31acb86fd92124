/*
 * Packs the patches of sprites into pages with stb_rect_pack and saves each page as a bitmap.
 * Adding is a trial: the enlarged set is laid out afresh, and the result is kept only if
 * everything fits. Regions can therefore move until the last add and tighten are done, so regionOf
 * and save belong after them. Pages hold pointers to the caller's sprites, which must outlive them
 * and stay in place.
 */
#include "Page.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int BORDER = Patch::BORDER;
constexpr int USUAL_SIDE = 2048, LARGEST_SIDE = 4096, WIDTH_STEP = 32;

// The first page with room takes the whole group. A fresh page joins the list only once the group
// fits on it, so a failure leaves the list as it was.
bool addToAny(std::vector<Page>& pages, const std::vector<const Sprite*>& sprites) {
    if (std::ranges::any_of(pages, [&](Page& page) { return page.add(sprites); }))
        return true;
    Page fresh(USUAL_SIDE);
    if (!fresh.add(sprites))
        return false;
    pages.push_back(fresh);
    return true;
}

} // namespace

Page::Layout Page::pack(const std::vector<const Sprite*>& sprites, int width) const {
    Layout packed;
    std::vector<stbrp_rect> cells;
    std::vector<Box*> regions; // of the cells
    for (const Sprite* sprite : sprites)
        for (const Patch& patch : sprite->patches)
            if (const auto [entry, isNew] = packed.regions.try_emplace(patch.digest); isNew) {
                cells.push_back({int(cells.size()), patch.bitmap.width, patch.bitmap.height});
                // Entries of a std::map stay where they are while others are inserted, so these
                // pointers hold as the map grows.
                regions.push_back(&entry->second);
            }

    stbrp_context packer;
    // One node per pixel of width lets stb_rect_pack place cells exactly, without rounding their
    // widths up.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, largestSide, skyline.data(), width);
    packed.fits = stbrp_pack_rects(&packer, cells.data(), int(cells.size()));
    if (!packed.fits)
        return packed;
    // A cell counts its border and a region does not: a 50 x 50 cell at 0, 0 gives the region 1,
    // 1, 48, 48.
    for (const stbrp_rect& cell : cells) {
        *regions[cell.id] = {cell.x + BORDER, cell.y + BORDER, cell.w - 2 * BORDER, cell.h - 2 * BORDER};
        packed.width = std::max(packed.width, cell.x + cell.w);
        packed.height = std::max(packed.height, cell.y + cell.h);
    }
    return packed;
}

bool Page::add(const std::vector<const Sprite*>& more) {
    std::vector<const Sprite*> all = members;
    all.insert(all.end(), more.begin(), more.end());
    const Layout packed = pack(all, largestSide);
    if (packed.fits) {
        members = all;
        layout = packed;
    }
    return packed.fits;
}

void Page::tighten() {
    // The full width needs no try, since add has already packed at it. For a side of 2048 this
    // tries 63 widths, from 32 to 2016.
    for (int width = WIDTH_STEP; width < largestSide; width += WIDTH_STEP)
        if (const Layout packed = pack(members, width);
            packed.fits && packed.width * packed.height < layout.width * layout.height)
            layout = packed;
}

void Page::save(const fs::path& file, const Renderer& renderer) const {
    // Digests and positions settle the page's pixels, so the key can be compared without drawing
    // the page.
    std::string key;
    for (const auto& [digest, region] : layout.regions)
        key += digest + ' ' + std::to_string(region.x) + ' ' + std::to_string(region.y) + '\n';
    renderer.save(file, key, [this] {
        Bitmap page(layout.width, layout.height);
        for (const Sprite* sprite : members)
            for (const Patch& patch : sprite->patches)
                page.paste(patch.bitmap, regionOf(patch).x - BORDER, regionOf(patch).y - BORDER);
        return page;
    });
}

Page packOnePage(const std::vector<Sprite>& sprites) {
    std::vector<const Sprite*> all;
    for (const Sprite& sprite : sprites)
        all.push_back(&sprite);
    for (const int side : {USUAL_SIDE, LARGEST_SIDE})
        if (Page page(side); page.add(all)) {
            page.tighten();
            return page;
        }
    throw std::runtime_error(all[0]->picture->sheet->file.parent_path().string() + ": too much for one page");
}

std::vector<Page> packPages(const std::vector<Sprite>& sprites) {
    std::map<std::string, std::vector<const Sprite*>> bySheet;
    for (const Sprite& sprite : sprites)
        bySheet[sprite.picture->sheet->name].push_back(&sprite);

    std::vector<Page> pages;
    // A sheet that is too large even for an empty page is spread sprite by sprite.
    for (const auto& [sheet, together] : bySheet)
        if (!addToAny(pages, together))
            for (const Sprite* sprite : together)
                if (!addToAny(pages, {sprite}))
                    throw std::runtime_error(sprite->picture->place() + ": larger than a page");
    // This comes last because add packs at full width again and would undo it.
    for (Page& page : pages)
        page.tighten();
    return pages;
}

} // namespace bake
