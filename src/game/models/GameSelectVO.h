#pragma once

#include "game/gameDatas/Catalogue.h"
#include "game/models/MiniGameVO.h"

namespace zentavio {

/// One entry of the game list.
struct GameSelectVO {
    GameSelectVO(const Catalogue::Game& game, std::optional<MiniGameVO> record)
        : title(game.name),
          miniGameID(game.id),
          message(game.message),
          fps(game.fps),
          label(game.label),
          miniGameVO(std::move(record)) {}

    std::string title;
    std::string miniGameID;
    std::string message;
    int fps;
    std::string label;
    std::optional<MiniGameVO> miniGameVO; // none while the game is locked
};

} // namespace zentavio
