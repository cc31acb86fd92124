#pragma once

#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// A game, and what the host loads before it makes one.
struct GameEntry {
    std::string field;
    std::string id;
    std::unique_ptr<MiniGameBase> (*make)();
    std::vector<std::string> extraSounds; // names of files in assets/extSounds
    std::string picture;                  // the file in assets that becomes its `dynamicBMD`
    std::string pictureList; // a text file that describes the picture; with one, no atlas is loaded
};

const std::vector<GameEntry>& gameRegistry();
/// Null when the field has no such game.
const GameEntry* findGame(std::string_view field, std::string_view id);

} // namespace zentavio
