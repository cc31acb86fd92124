/*
 * Finds the bot for the selected game and drives it through a round. The bots' own files register
 * a maker under a game id, forCurrentGame looks it up by Config::sltGame, and the play methods
 * call playQuestion until the round ends.
 */
#include "support/Bot.h"

#include "game/Config.h"
#include "game/comps/common/GameResult.h"

namespace support {
namespace {

std::map<std::string, BotMaker>& makers() {
    // Created at first use, so bots can register during static initialisation whatever the order
    // of their files.
    static std::map<std::string, BotMaker> byGame;
    return byGame;
}

} // namespace

bool registerBot(const std::string& gameId, BotMaker make) {
    // The first maker for a game stays; a second one is refused with false.
    return makers().emplace(gameId, make).second;
}

std::unique_ptr<Bot> Bot::forCurrentGame(Player& player) {
    const auto maker = makers().find(Config::sltGame);
    if (maker == makers().end())
        throw std::logic_error{"the game \"" + Config::sltGame +
                               "\" has no bot: give it one in tests/support/bots"};
    return maker->second(player);
}

void Bot::answer(bool isRight, int questions) {
    for (int i = 0; i < questions && !isRoundOver(); ++i)
        playQuestion(isRight);
}

void Bot::playRound() {
    // A bound that keeps a round whose clock has stopped from running forever.
    constexpr int ENDLESS_ROUND = 2000; // questions
    answerRight(ENDLESS_ROUND);
    if (!isRoundOver())
        throw std::runtime_error{"the round does not end"};
    player.waitUntil([this] { return !game || find<GameResult>(); });
}

void Bot::playUntil(const std::function<bool()>& isDone) {
    struct Interruption {};
    player.onFrame = [&] {
        // Thrown from within a frame, this unwinds out of whatever move the bot is making.
        if (isRoundOver() || isDone())
            throw Interruption{};
    };
    thinkingTime = 0.1s;
    try {
        for (;;) {
            answerRight(2);
            answerWrong();
            player.step();
        }
    } catch (const Interruption&) {
        player.onFrame = {};
    }
}

bool Bot::waitUntil(const std::function<bool()>& condition) {
    player.waitUntil([&] { return isRoundOver() || condition(); });
    return !isRoundOver();
}

bool Bot::waitForInput() {
    return waitUntil([] { return !MiniGameBase::isValidating; });
}

bool Bot::think() {
    // The clock skips a tick that meets locked input, so a perfectly steady bot could stop it for good.
    int left = toSteps(thinkingTime) + thoughts++ % 3;
    // Frames with locked input do not use up the thinking time.
    return waitUntil([&left] { return !MiniGameBase::isValidating && left-- <= 0; });
}

} // namespace support
