/*
 * Sandwiches the mole between two ground pictures, so that the front one hides its foot, and
 * steers it through the current state. A blank state makes `showAndHide` do nothing.
 */
#include "game/comps/catchingMoles/MoleHole.h"

#include "game/Main.h"

namespace zentavio::catchingMoles {

MoleHole::MoleHole() {
    addGround("hole");
    mole = &addAt<MoleSP>({-8, -37});
    addGround("holeAbobe");
}

void MoleHole::addGround(const std::string& picture) {
    auto& image = add<Image>(gameTexture(picture));
    // The pivot puts the picture's bottom centre on the hole's origin.
    image.setPivot({image.size.width / 2, image.size.height});
}

void MoleHole::showAndHide() {
    if (crtState != MoleState::Blank)
        mole->upAndDown(crtState);
}

void MoleHole::showBomb(SpritePool<BombA>& explosions) {
    raise(MoleState::Bomb);
    // The mole needs one `SPEED` to rise, so the explosion starts when it is fully up.
    delayedCall(*this, SPEED, [this, &explosions] {
        playEffect(explosions, *this, {0, mole->bounds().y + 30}, 2);
        Main::sfxManager.playSound("woodBreak");
    });
}

void MoleHole::raise(MoleState state) {
    crtState = state;
    mole->up(state);
}

void MoleHole::reset() {
    crtState = MoleState::Blank;
    mole->reset();
}

} // namespace zentavio::catchingMoles
