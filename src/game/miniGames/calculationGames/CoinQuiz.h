#pragma once

#include "game/comps/coinQuiz/Coin.h"
#include "game/gameDatas/CoinQuizData.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// The player swipes coins between two trays until both hold the same amount. No move is wrong.
class CoinQuiz : public MiniGameBase {
public:
    CoinQuiz();

private:
    using Coin = coinQuiz::Coin;
    using Cells = std::array<Coin*, 12>; // in reading order; null where there is no coin

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void layOut(const std::vector<int>& values, std::string_view tray);
    void moveCoin(Coin& coin, std::string_view direction);
    void judge();
    Cells& cellsOf(std::string_view tray) { return tray == coinQuiz::UP ? upperCoinsArr : lowerCoinsArr; }

    CoinQuizData levelData;
    Container* coinsContainer = nullptr;
    Cells upperCoinsArr{}, lowerCoinsArr{};
    int answer = 0; // the amount in both trays together
};

} // namespace zentavio
