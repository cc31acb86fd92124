#include "Page.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int PADDING = 2; // around each region, filled with its edge pixels
constexpr int USUAL_SIDE = 2048, LARGEST_SIDE = 4096, WIDTH_STEP = 32;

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
    for (size_t index = 0; index < sprites.size(); ++index)
        if (const Sprite& sprite = *sprites[index]; packed.regions.try_emplace(sprite.digest).second)
            cells.push_back(
                {int(index), sprite.bitmap.width + 2 * PADDING, sprite.bitmap.height + 2 * PADDING});

    stbrp_context packer;
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, largestSide, skyline.data(), width);
    packed.fits = stbrp_pack_rects(&packer, cells.data(), int(cells.size()));
    if (!packed.fits)
        return packed;
    for (const stbrp_rect& cell : cells) {
        const Sprite& sprite = *sprites[cell.id];
        packed.regions[sprite.digest] = {cell.x + PADDING, cell.y + PADDING, sprite.bitmap.width,
                                         sprite.bitmap.height};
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
    for (int width = WIDTH_STEP; width < largestSide; width += WIDTH_STEP)
        if (const Layout packed = pack(members, width);
            packed.fits && packed.width * packed.height < layout.width * layout.height)
            layout = packed;
}

void Page::save(const fs::path& file, const Renderer& renderer) const {
    std::string key;
    for (const auto& [digest, region] : layout.regions)
        key += digest + ' ' + std::to_string(region.x) + ' ' + std::to_string(region.y) + '\n';
    renderer.save(file, key, [this] {
        Bitmap page(layout.width, layout.height);
        for (const Sprite* sprite : members) {
            const Box region = regionOf(*sprite);
            const Box padded{-PADDING, -PADDING, region.width + 2 * PADDING, region.height + 2 * PADDING};
            page.paste(sprite->bitmap.cut(padded), region.x - PADDING, region.y - PADDING);
        }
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
    for (const auto& [sheet, together] : bySheet)
        if (!addToAny(pages, together))
            for (const Sprite* sprite : together)
                if (!addToAny(pages, {sprite}))
                    throw std::runtime_error(sprite->picture->place() + ": larger than a page");
    for (Page& page : pages)
        page.tighten();
    return pages;
}

} // namespace bake
