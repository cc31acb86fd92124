#pragma once

#include "game/comps/findingBanana/Pieces.h"
#include "game/gameDatas/FindingBananaLevelData.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// The player puts a banana where the monkey will end up when it has followed the arrows.
class FindingBanana : public MiniGameBase {
public:
    FindingBanana() : MiniGameBase(125, 300) {}

private:
    using Grass = findingBanana::Grass;

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;
    void timeOverHandler() override;

    void addBoard();
    void addMonkey();
    void showArrows();
    void layRoute(const Grass& startGrass);
    void touchHandler(const Grass& grass);
    void walk();
    void judge();

    findingBanana::FindingBananaLevelData levelDatas;
    findingBanana::Quiz crtQuizData;
    SpritePool<findingBanana::Arrow> itemPool{this, 4};
    std::vector<findingBanana::Arrow*> arrowsArr;
    std::array<std::array<Grass*, findingBanana::BOARD_CELLS>, findingBanana::BOARD_CELLS> boardArr{};
    std::vector<const Grass*> bridgeGrassArr; // the route: the start, and the cell after each arrow
    const Grass* rightGrass = nullptr;
    const Grass* touchedGrass = nullptr;
    Image* frame = nullptr;
    Image* banana = nullptr;
    NamedClip* monkey = nullptr;
};

} // namespace zentavio
