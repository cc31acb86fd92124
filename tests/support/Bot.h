#pragma once

#include "support/Player.h"

namespace support {

/// Plays one round of one game, by what is shown and through real touches. Make it when play has begun.
class Bot {
public:
    /// The bot of the game that is on the screen.
    static std::unique_ptr<Bot> forCurrentGame(Player& player);

    explicit Bot(Player& player) : player(player), game(player.game()) {}
    virtual ~Bot() = default;

    /// Waits for the next question and plays it up to its verdict, unless the round ends first.
    void answerRight(int questions = 1) { answer(true, questions); }
    void answerWrong(int questions = 1) { answer(false, questions); }
    /// Answers right until time is up, and waits for the result panel or the next screen.
    void playRound();
    /// Plays fast, with a mistake now and then, and is cut off wherever it is in the first frame after which
    /// `isDone` holds or the round is over.
    void playUntil(const std::function<bool()>& isDone);
    /// Time is up, or the game is gone.
    bool isRoundOver() const { return !game || game->gameTimer->crtTime == 0; }

    /// The least time that passes on the clock before each answer, so that a round comes to an end.
    Seconds thinkingTime = 1s;

protected:
    /// A game in which no move can be wrong wastes the move as best it can. Pieces that were found before a
    /// wait or a touch may be gone after it, should the round be over by then.
    virtual void playQuestion(bool isRight) = 0;

    // Each is false when the round ends first.
    bool waitUntil(const std::function<bool()>& condition);
    bool waitForInput();
    /// Waits for open input, and then lets `thinkingTime` pass.
    bool think();

    Player& player;

private:
    void answer(bool isRight, int questions);

    Ref<MiniGameBase> game;
    int thoughts = 0;
};

using BotMaker = std::unique_ptr<Bot> (*)(Player&);
bool registerBot(const std::string& gameId, BotMaker make);

/// For a constant in the bot's own file.
template <class T>
bool registerBot(const std::string& gameId) {
    return registerBot(gameId,
                       [](Player& player) -> std::unique_ptr<Bot> { return std::make_unique<T>(player); });
}

} // namespace support
