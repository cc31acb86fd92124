/*
 * Plays a show of moles and then judges the holes the player touches. makeNextQuiz closes input
 * and starts a chain in the presentation scope: the banner tells the number of appearances, the
 * moles pop up in groups, and the post gets the count to find as input opens. From there
 * checkAnswer leads to catchMole, which counts down to a right answer, or to miss, which closes
 * input and sends a wrong one.
 */
#include "game/miniGames/memoryGames/CatchingMoles.h"

#include "engine/Services.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/screens/MiniGameScreen.h"

namespace zentavio {

using namespace catchingMoles;

CatchingMoles::CatchingMoles() : MiniGameBase(200, 240) {
    feverBeginCnt = 3;
    timeBonusUnit = 7;
}

void CatchingMoles::initializeGame() {
    Main::sfxManager.addSoundFor(*this, "woodBreak", *Main::assetManager);
    Main::sfxManager.addSoundFor(*this, "jump", *MiniGameScreen::assetManager);
    bg->addBgImage(gameTexture("bgMole"));
    post = &add<Post>();
    post->moveTo({(Config::appWidth - post->width()) / 2, 240});
    for (const float y : {500.0F, 650.0F, 800.0F, 950.0F})
        for (const float x : {95.0F, 245.0F, 395.0F, 545.0F})
            addHole({x, y});
    banner = &add<PairDisplay>(localized("Basic", "Doris"));
    banner->alpha = 0;
    setDisplayOrder();
}

void CatchingMoles::addHole(Point place) {
    MoleHole& hole = *holes.emplace_back(&addAt<MoleHole>(place));
    hole.touched.connect(*this, [this, &hole](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !isValidating)
            checkAnswer(hole);
    });
}

void CatchingMoles::makeNextQuiz() {
    isValidating = true;
    // Ends whatever is left of the last show, so that its later steps cannot open input or move
    // moles during the new one.
    presentation.cancel();
    delayedCall(presentation, 0.1s, [this] { announce(makeShow(level, rng())); });
}

void CatchingMoles::announce(const Show& show) {
    for (MoleHole* hole : holes)
        hole->reset();
    banner->update(std::to_string(show.order.size()) + localized("마리", " moles"));
    banner->moveTo(PairDisplay::START);
    banner->alpha = 1;
    Timeline rise{presentation};
    // The banner stands for 0.75 s, then rises and fades within 0.25 s; the show starts after
    // that.
    rise.append(*banner, 0.25s).to(&Node::y, PairDisplay::RAISED_Y).fadeTo(0).delay(0.75s);
    rise.then([this, show] { perform(show); });
}

void CatchingMoles::perform(const Show& show) {
    // Bombs are in the banner's number but not in this one: five appearances with two bombs leave
    // three to find.
    molesToFind = static_cast<int>(std::ranges::count(show.order, false, &Appearance::hasBomb));
    Timeline pops{presentation};
    for (std::size_t i = 0; i < show.order.size(); ++i) {
        MoleHole* hole = holes[show.order[i].hole];
        hole->changeState(show.order[i].hasBomb ? MoleState::Bomb : MoleState::Normal);
        // With two tracks and five appearances the waits fall before indexes 2 and 4, so the moles
        // come as two, two and one. The number of tracks must not be zero.
        if (i > 0 && i % show.tracks == 0)
            pops.wait(3 * SPEED);
        pops.call([hole] { hole->showAndHide(); });
    }
    pops.wait(3 * SPEED).then([this] {
        post->upDate(std::to_string(molesToFind));
        isValidating = false;
    });
}

// Touches after the last mole is counted are ignored. A hole already caught still gives the effect
// and the sound, but is neither a catch nor a miss.
void CatchingMoles::checkAnswer(MoleHole& hole) {
    if (molesToFind == 0)
        return;
    playPang(*this, hole.position() - Point{0, 40});
    Main::sfxManager.playSound("correct2");
    if (hole.crtState == MoleState::Normal)
        catchMole(hole);
    else if (hole.crtState != MoleState::Catched)
        miss(hole);
}

void CatchingMoles::catchMole(MoleHole& hole) {
    comboTic = 0;
    hole.showCatchedMole();
    if (BonusPointSP* points = bonusPointPool.lendTo(*this)) {
        points->moveTo(hole.position() - Point{0, 150});
        points->play(scorePerAnswer);
    }
    scoreBoard->update(scorePerAnswer, false);
    // The score rises at once, while the count and the post follow after 2 * SPEED; the catch that
    // brings the count to zero sends the verdict.
    delayedCall(*this, 2 * SPEED, [this] {
        --molesToFind;
        if (!isValidating) // or a miss has put the post at "0" meanwhile
            post->upDate(std::to_string(molesToFind));
        if (molesToFind == 0)
            signal.send(GameEvent::RIGHT_ANSWER);
    });
}

void CatchingMoles::miss(MoleHole& hole) {
    isValidating = true;
    if (hole.crtState == MoleState::Bomb)
        hole.showBomb(bombAEffectPool);
    else
        hole.showBlank();
    post->upDate("0");
    delayedCall(*this, 3 * SPEED, [this] { signal.send(GameEvent::WRONG_ANSWER); });
}

} // namespace zentavio
