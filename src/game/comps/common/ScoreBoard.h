#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/Namespace.h"

namespace zentavio {

/// The top bar of a game, with the score and the round counter.
class ScoreBoard : public Container {
public:
    ScoreBoard();

    void update(int points, bool increaseRound = true);
    /// The score is final: later updates change nothing.
    void close() { isClosed = true; }

    int score = 0;
    int round = 1;

private:
    TextField* scoreText;
    TextField* roundText;
    bool isClosed = false;
};

} // namespace zentavio
