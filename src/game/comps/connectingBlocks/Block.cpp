/*
 * Draws a board cell in layers: the piece of path lies lowest, the glow above it, and the figure,
 * added when the cell gets one, on top.
 */
#include "game/comps/connectingBlocks/Block.h"

#include "engine/Services.h"
#include "engine/tween/Tween.h"
#include "game/Pictures.h"

namespace zentavio::connectingBlocks {
namespace {

constexpr Point CENTRE{Block::BLOCK_HALF, Block::BLOCK_HALF};
constexpr float RESTING_SCALE = 0.9F;

struct Glow : MovieClip {
    Glow() : MovieClip(gameFrames("glow"), 12) {}
};

} // namespace

Block::Block() : glow(&addCentered<Glow>(CENTRE)) {
    reset();
}

void Block::reset() {
    if (hasItem())
        figure->removeFromParent();
    glow->visible = false;
    glow->stop();
    hideEdge();
}

void Block::setItemColor(const Item& item) {
    // An earlier figure is not taken away here, so a cell that has one needs reset() first.
    figure = addCentered<MovieClip>(CENTRE, gameFrames(item.frames), 20);
    figure->setScale(RESTING_SCALE);
    // A random first frame keeps equal figures from moving in step.
    figure->playFrom(rng().integer(0, 19));
}

void Block::showEdge(const std::string& piece, Color color) {
    edge.setTexture(gameTexture(piece));
    edge.tint = color;
}

void Block::enableHighlight(bool enable) {
    if (!hasItem() || glow->visible == enable)
        return;
    tween(*figure, 0.3s).scaleTo(enable ? 1 : RESTING_SCALE);
    glow->visible = enable;
    enable ? glow->play() : glow->stop();
}

} // namespace zentavio::connectingBlocks
