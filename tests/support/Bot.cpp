#include "support/Bot.h"

#include "game/Config.h"
#include "game/comps/common/GameResult.h"

namespace support {
namespace {

std::map<std::string, BotMaker>& makers() {
    static std::map<std::string, BotMaker> byGame;
    return byGame;
}

} // namespace

bool registerBot(const std::string& gameId, BotMaker make) {
    return makers().emplace(gameId, make).second;
}

std::unique_ptr<Bot> Bot::forCurrentGame(Player& player) {
    return makers().at(Config::sltGame)(player);
}

void Bot::answer(bool isRight, int questions) {
    for (int i = 0; i < questions && !isRoundOver(); ++i)
        playQuestion(isRight);
}

void Bot::playRound() {
    while (!isRoundOver())
        playQuestion(true);
    player.waitUntil([this] { return !game || find<GameResult>(); });
}

bool Bot::waitUntil(const std::function<bool()>& condition) {
    player.waitUntil([&] { return isRoundOver() || condition(); });
    return !isRoundOver();
}

bool Bot::waitForInput() {
    return waitUntil([] { return !MiniGameBase::isValidating; });
}

bool Bot::think() {
    int left = toSteps(thinkingTime);
    return waitUntil([&left] { return !MiniGameBase::isValidating && left-- <= 0; });
}

} // namespace support
