#pragma once

#include "game/comps/catchingMoles/MoleSP.h"
#include "game/comps/common/EffectClips.h"

namespace zentavio::catchingMoles {

/// A hole with its mole. Its origin is the bottom centre.
class MoleHole : public Container {
public:
    MoleHole();

    void changeState(MoleState state) { crtState = state; }
    /// The mole of the current state pops up for a moment.
    void showAndHide();
    void showCatchedMole() { raise(MoleState::Catched); }
    void showBomb(SpritePool<BombA>& explosions);
    void showBlank() { raise(MoleState::Blank); }
    /// Empty, with nothing showing.
    void reset();

    MoleState crtState = MoleState::Blank;

private:
    void addGround(const std::string& picture);
    void raise(MoleState state);

    MoleSP* mole;
};

} // namespace zentavio::catchingMoles
