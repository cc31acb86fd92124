/*
 * Builds a pile from pooled cubes, one container per layer, and drops the layers in turn from
 * above. The timeline starts the next layer after the one below, and `landed` follows the last.
 */
#include "game/comps/blockCounting/CubesContainer.h"

#include "engine/tween/Tween.h"
#include "game/Main.h"

namespace zentavio::blockCounting {
namespace {

constexpr float GAP_X = 52, GAP_Y = 30, LAYER_GAP_Y = 61;
constexpr Point ROW_STEP{-GAP_X, GAP_Y}, COLUMN_STEP{GAP_X, GAP_Y};
constexpr float DROP_FROM_Y = -350;

} // namespace

void CubesContainer::makeQuiz(const BlockCountingLevelData::Pile& pile) {
    cubesTotal = 0;
    // Taking the old layers off the stage also returns their cubes to the pool for the new pile.
    removeChildren();
    Timeline drop{*this};
    float restingY = 0;
    for (const auto& rows : pile) {
        drop.append(addLayer(rows), 0.1s).to(&Node::y, restingY).fadeTo(1).delay(0.1s).then([] {
            Main::sfxManager.playSound("cowbell");
        });
        // Layers rest at 0, -61, -122 and so on, upwards.
        restingY -= LAYER_GAP_Y;
    }
    drop.then([this] { landed.send(); });
}

Container& CubesContainer::addLayer(const BlockCountingLevelData::Layer& rows) {
    auto& layer = addAt<Container>({0, DROP_FROM_Y});
    layer.alpha = 0;
    Point rowStart;
    for (const auto& row : rows) {
        Point place = rowStart;
        for (const int cell : row) {
            // The layer must already be on the stage for a loan. Empty cells borrow a cube too,
            // and a cell left without one is still counted below.
            if (Cube* cube = itemPool.lendTo(layer)) {
                cube->moveTo(place);
                cube->update(cell);
            }
            if (cell != BlockCountingLevelData::EMPTY)
                ++cubesTotal;
            place = place + COLUMN_STEP;
        }
        rowStart = rowStart + ROW_STEP;
    }
    return layer;
}

} // namespace zentavio::blockCounting
