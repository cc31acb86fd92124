#pragma once

#include "game/comps/catchingMoles/MoleHole.h"
#include "game/comps/catchingMoles/Post.h"
#include "game/comps/catchingMoles/Show.h"
#include "game/comps/common/BonusPointSP.h"
#include "game/comps/samePicture/PairDisplay.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {

/// Moles pop up and hide again. The player then touches the holes of those that held no bomb.
class CatchingMoles : public MiniGameBase {
public:
    CatchingMoles();

private:
    using MoleHole = catchingMoles::MoleHole;

    void initializeGame() override;
    void initQuiz() override { makeNextQuiz(); }
    void makeNextQuiz() override;

    void addHole(Point place);
    void announce(const catchingMoles::Show& show);
    void perform(const catchingMoles::Show& show);
    void checkAnswer(MoleHole& hole);
    void catchMole(MoleHole& hole);
    void miss(MoleHole& hole);

    SpritePool<BombA> bombAEffectPool{this, 2};
    SpritePool<BonusPointSP> bonusPointPool{this, 7};
    std::vector<MoleHole*> holes;
    catchingMoles::Post* post = nullptr;
    PairDisplay* banner = nullptr;
    int molesToFind = 0;
    Scope presentation{*this}; // a second verdict on one question starts the next one anew
};

} // namespace zentavio
