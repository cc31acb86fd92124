#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/events/Signals.h"
#include "game/gameDatas/Economy.h"

namespace zentavio {

/// The pop-up that ends a training game. It pays and saves as it reaches the stage, before it shows anything.
class GameResult : public Container {
public:
    GameResult(int score, int rightAnswers, int wrongAnswers);

    /// "restartGame", "otherGames" or "goHome", once the panel has faded.
    NameSignal signal;

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    TextField& addFigure(int row, const std::string& text, float fontSize);
    std::string comment() const;
    void addButtons();
    void answer(Node& button);

    // The show, in its order.
    void countScore();
    void countCoins();
    void showStars();
    void showBestBadge();

    int rightAnswers, wrongAnswers;
    Earnings earnings;
    Payment payment{};
    TextField* scoreText = nullptr;
    TextField* coinText = nullptr;
};

} // namespace zentavio
