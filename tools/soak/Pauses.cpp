/*
 * Plays the registered games in turn with a bot, interrupts each round shortly after its state has
 * changed, and then demands that it still ends. One Player and one Random serve all rounds, so a
 * later round depends on the earlier ones, and repeating it takes the same seed from round 0.
 */
#include "game/Config.h"
#include "game/comps/common/GameResult.h"
#include "game/comps/common/PausePanel.h"
#include "game/miniGames/GameRegistry.h"
#include "soak/Soak.h"
#include "support/Bot.h"

namespace support {
namespace {

/// Lets the bot play until the round has turned so often: by a score, a verdict or a change of the lock.
void playForTurns(Player& player, int turns) {
    const MiniGameBase& game = player.game();
    const auto state = [&game] {
        return std::tuple{game.scoreBoard->score, game.comboCnt, MiniGameBase::isValidating};
    };
    // The exchange stores the new state and yields the old one, so turns drops only on a frame
    // where the two differ. It must start at 1 or more, because zero is tested after the
    // decrement.
    Bot::forCurrentGame(player)->playUntil(
        [&, last = state()]() mutable { return std::exchange(last, state()) != state() && --turns == 0; });
}

void resume(Player& player) {
    if (find<PausePanel>())
        player.tap(GameEvent::RESUME_GAME);
}

} // namespace

void pileUpPauses(Player& player, Random& random) {
    const Ref game{player.game()};
    for (int left = random.integer(1, 5); left > 0 && game; --left) {
        const int way = random.integer(0, 3);
        if (way == 0)
            resume(player);
        else if (way == 1)
            player.tap("pause");
        else
            player.leaveFor(1ms * random.integer(0, random.coinFlip() ? 100 : 2000));
        player.step(random.integer(0, random.coinFlip() ? 3 : 40));
    }
}

void requireRoundToEnd(Player& player) {
    constexpr int PATIENCE = 120 * STEPS_PER_SECOND; // enough for a long last pang
    const Ref game{player.game()};
    // The minimum only shortens: 40 becomes 3, while 2 stays 2.
    game->gameTimer->crtTime = std::min(game->gameTimer->crtTime, 3);
    resume(player);
    // An empty game ref ends the wait just as a GameResult does.
    for (int frames = 0; game && !find<GameResult>(); frames += 10) {
        require(frames < PATIENCE, "a round of " + Config::sltGame + " that is left alone never ends");
        player.step(10);
    }
}

void soakPauses(int seed, int rounds) {
    Random random(seed);
    Player player{veteran(), {.seed = static_cast<std::uint64_t>(seed)}};
    for (int round = 0; round < rounds; ++round) {
        // The modulo wraps round the registry: with 5 games, round 7 plays index 2.
        player.startGame(gameRegistry()[round % gameRegistry().size()].id);
        if (random.integer(0, 3) == 0) // so that the pauses meet the time over too
            player.game().gameTimer->crtTime = random.integer(1, 3);
        playForTurns(player, random.integer(1, 12));
        pileUpPauses(player.step(random.integer(0, 5)), random);
        requireRoundToEnd(player);
    }
}

} // namespace support
