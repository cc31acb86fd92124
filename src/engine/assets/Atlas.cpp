/*
 * Turns an atlas description into textures that share the page's surface. The text of an entry is
 * read from left to right in pairs of rectangles, and `takeRect` shortens the view as it goes, so
 * each call carries on where the last one stopped. Reading ends quietly at the first number that
 * does not parse.
 */
#include "engine/assets/Atlas.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Takes the four whole numbers that `text` begins with, and scales them.
std::optional<Rect> takeRect(std::string_view& text, Size scale) {
    Rect pixels;
    for (float* field : {&pixels.x, &pixels.y, &pixels.width, &pixels.height}) {
        // At the end of the text the search finds nothing, and the minimum keeps the cut within
        // bounds. The parse then fails on an empty range, which ends the list.
        text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
        int number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error != std::errc{})
            return {};
        text = {end, text.end()};
        *field = static_cast<float>(number);
    }
    // By its corners, so that neighbours still touch exactly.
    return Rect::around({pixels.x * scale.width, pixels.y * scale.height},
                        {pixels.right() * scale.width, pixels.bottom() * scale.height});
}

Texture readPicture(const pugi::xml_node& entry, const Texture& page) {
    // With a density of 2, 100 pixels become 50 units. The lower limit keeps a density of zero
    // from dividing by zero.
    const float unit = 1 / std::max(entry.attribute("density").as_float(1), 0.01F);
    Texture::Region picture{
        entry.attribute("name").as_string(),
        page.region().surface,
        {entry.attribute("width").as_float() * unit, entry.attribute("height").as_float() * unit}};
    std::string_view list = entry.child_value();
    while (const auto uv = takeRect(list, {1 / page.size().width, 1 / page.size().height}))
        if (const auto place = takeRect(list, {unit, unit}))
            picture.patches.push_back({*place, *uv});
    return Texture{std::move(picture)};
}

} // namespace

std::vector<Texture> readAtlas(const pugi::xml_node& atlas, const Texture& page) {
    std::vector<Texture> pictures;
    for (const pugi::xml_node entry : atlas.children("SubTexture"))
        pictures.push_back(readPicture(entry, page));
    return pictures;
}

} // namespace engine
