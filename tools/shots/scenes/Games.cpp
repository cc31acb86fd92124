/*
 * Registers one scene for each game in the registry, in which a bot plays a round while a frame
 * hook and the script between them take the pictures.
 */
#include "game/miniGames/GameRegistry.h"
#include "shots/Studio.h"

namespace support {
namespace {

/// At the first question, at a verdict, at the start of fever, in fever, and far into the round.
void shootGame(Studio& studio, const std::string& id) {
    Player& player = studio.start().startGame(id);
    const auto bot = Bot::forCurrentGame(player);
    // The counters live in the closure. The second one advances only during fever, so its shot
    // comes at the 45th fever frame.
    player.onFrame = [&, frames = 0, feverFrames = 0]() mutable {
        if (++frames == 50)
            studio.shoot(id + "_first");
        if (MiniGameBase::isFeverMode && ++feverFrames == 45)
            studio.shoot(id + "_feverSign");
    };
    const auto playTo = [&](int answers, const std::string& name) {
        for (int i = 0; i < answers; ++i) {
            // Set back before each answer, or the clock could run out during the 45 right answers
            // of the three stages.
            player.game().gameTimer->crtTime = 45;
            bot->answerRight();
        }
        player.step(6);
        studio.shoot(id + name);
    };
    playTo(1, "_right");
    bot->thinkingTime = 0.1s;
    playTo(8, "_fever");
    playTo(36, "_late");
    bot->answerWrong();
    player.onFrame = {};
    player.wait(1.6s);
    studio.shoot(id + "_top");
}

const bool REGISTERED = std::ranges::all_of(gameRegistry(), [](const GameEntry& game) {
    return registerScene(game.id, [id = game.id](Studio& studio) { shootGame(studio, id); });
});

} // namespace
} // namespace support
