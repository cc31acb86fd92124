#pragma once

#include "game/comps/common/AnswerTile.h"
#include "support/Sight.h"

#include <algorithm>
#include <map>

namespace support {

/// The name of the picture on a tile; empty when it shows none.
inline std::string pictureOn(zentavio::AnswerTile& tile) {
    const std::string top = picturesIn(&tile).back();
    return top.starts_with("frame_") ? "" : top;
}

/// The tiles whose pictures are, or are not, among the black shapes on the screen.
inline std::vector<zentavio::AnswerTile*> tilesInShadow(bool isInShadow) {
    auto shadows = findAll<engine::Image>();
    std::erase_if(shadows, [](const engine::Image* image) { return image->tint != engine::BLACK; });
    auto tiles = findAll<zentavio::AnswerTile>();
    std::erase_if(tiles, [&](zentavio::AnswerTile* tile) {
        return isInShadow != std::ranges::any_of(shadows, [&](const engine::Image* shadow) {
                   return shadow->texture().name() == pictureOn(*tile);
               });
    });
    return tiles;
}

/// The tiles whose pictures are, or are not, on another tile too; twins side by side.
inline std::vector<zentavio::AnswerTile*> tilesWithTwin(bool hasTwin) {
    std::map<std::string, std::vector<zentavio::AnswerTile*>> byPicture;
    for (zentavio::AnswerTile* tile : findAll<zentavio::AnswerTile>())
        byPicture[pictureOn(*tile)].push_back(tile);
    byPicture.erase("");
    std::vector<zentavio::AnswerTile*> tiles;
    for (const auto& [picture, alike] : byPicture)
        if ((alike.size() > 1) == hasTwin)
            tiles.insert(tiles.end(), alike.begin(), alike.end());
    return tiles;
}

} // namespace support
