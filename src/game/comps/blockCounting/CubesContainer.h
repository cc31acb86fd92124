#pragma once

#include "game/SpritePool.h"
#include "game/comps/blockCounting/Cube.h"
#include "game/gameDatas/BlockCountingLevelData.h"

namespace zentavio::blockCounting {

/// A pile of cubes, seen from above one corner. The origin is the top left of the hindmost bottom cube.
class CubesContainer : public Container {
public:
    /// Drops the pile in place of the last one, layer by layer.
    void makeQuiz(const BlockCountingLevelData::Pile& pile);

    int cubesTotal = 0;
    /// The top layer has landed.
    Signal<> landed;

private:
    Container& addLayer(const BlockCountingLevelData::Layer& rows);

    SpritePool<Cube> itemPool{this, 70};
};

} // namespace zentavio::blockCounting
