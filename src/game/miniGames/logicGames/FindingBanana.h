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
    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;
    void timeOverHandler() override;

    void addMonkey();
    void showArrows();
    void walkTo(Point bananaPlace);
    void judge();

    findingBanana::FindingBananaLevelData levelDatas;
    findingBanana::Quiz crtQuizData;
    SpritePool<findingBanana::Arrow> itemPool{this, 4};
    std::vector<findingBanana::Arrow*> arrowsArr;
    Image* frame = nullptr;
    Image* banana = nullptr;
    NamedClip* monkey = nullptr;
};

} // namespace zentavio
