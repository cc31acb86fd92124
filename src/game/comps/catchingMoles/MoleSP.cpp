/*
 * Moves a mole by changing `depth`, the distance its picture is sunk below the top of a fixed
 * window. Drawing crops the picture to the part above the ground line, so the node itself never
 * moves.
 */
#include "game/comps/catchingMoles/MoleSP.h"

#include "engine/display/DrawList.h"
#include "game/Main.h"
#include "game/Pictures.h"

#include <array>

namespace zentavio::catchingMoles {
namespace {

constexpr Size WINDOW{99, 138};

struct Look {
    const char* animation;
    const char* frames;
    bool moves;
    // How far down the picture starts and ends: 0 is fully up, and 138, the window's height, hides
    // it completely.
    float restingDepth;
};
// In the order of `MoleState`.
constexpr std::array LOOKS{Look{"normal", "mole_default", false, 80}, Look{"bomb", "mole_bomb_", true, 138},
                           Look{"catched", "mole_catched_", true, 125},
                           Look{"blank", "mole_blank", false, 80}};

const Look& lookOf(MoleState state) {
    return LOOKS[static_cast<std::size_t>(state)];
}

} // namespace

MoleSP::MoleSP() {
    for (const Look& look : LOOKS)
        addAnimation(look.animation, gameFrames(look.frames), look.moves ? 30 : 1, look.moves);
    touchable = false;
    setPivot({WINDOW.width / 2, WINDOW.height});
    reset();
}

void MoleSP::up(MoleState state) {
    // An earlier motion would go on changing the same `depth`.
    motion.cancel();
    play(lookOf(state).animation);
    depth = lookOf(state).restingDepth;
    animate(motion, SPEED).to(depth, 0);
}

void MoleSP::upAndDown(MoleState state) {
    up(state);
    Main::sfxManager.playSound("jump");
    // The delay counts from now, beside the rise: 0.15 s up, 0.15 s waiting, then 0.15 s down,
    // 0.45 s in all.
    animate(motion, SPEED).to(depth, lookOf(state).restingDepth).delay(2 * SPEED).then([this] { stop(); });
}

void MoleSP::reset() {
    motion.cancel();
    play(lookOf(MoleState::Normal).animation);
    stop();
    depth = lookOf(MoleState::Normal).restingDepth;
}

// Cropping the picture, unlike a mask, lets all holes be drawn in one call.
void MoleSP::paint(DrawList& list, const DrawState& state) const {
    // At depth 80 the top 58 units are drawn from y = 80 to the ground line at 138.
    const float shown = WINDOW.height - depth;
    list.addImage(state, texture(), {0, 0, WINDOW.width, shown}, {0, depth, WINDOW.width, shown});
}

} // namespace zentavio::catchingMoles
