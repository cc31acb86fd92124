/*
 * Shows one road tile with an optional blinking cover, and gives the points that a car passes on
 * it.
 */
#include "game/comps/laneLine/LaneLineBlock.h"

#include "game/Pictures.h"
#include "game/utils/AnimEffects.h"

namespace zentavio::laneLine {
namespace {

// Half of `CELL_WH` each way.
constexpr Point CENTRE{85, 85};

} // namespace

LaneLineQmark::LaneLineQmark() {
    addCentered<Image>({}, gameTexture("r_8"));
    mark = &addCentered<Image>({}, gameTexture("r_7"));
}

void LaneLineQmark::start() {
    // Ends an earlier blink first, so that repeated calls begin from full alpha.
    stop();
    blink = AnimEffects::blink(*mark);
}

void LaneLineQmark::stop() {
    blink.kill();
    // The blink may have been cut off half faded.
    mark->alpha = 1;
}

LaneLineBlock::LaneLineBlock() : qmark(&addAt<LaneLineQmark>(CENTRE)) {
    updateBlock(NO_ROAD);
}

void LaneLineBlock::updateBlock(int type, Side from) {
    road.setTexture(gameTexture("r_" + std::to_string(type)));
    qmark->rotation = turnTowards(opposite(from));
    showHideQmark(false);
}

int LaneLineBlock::showRoad(Side from, Key pressedKey) {
    const int answeredType = typeFor(from, pressedKey);
    updateBlock(answeredType, from);
    return answeredType;
}

void LaneLineBlock::showHideQmark(bool isVisible) {
    stopQmark();
    qmark->visible = isVisible;
}

Point LaneLineBlock::sidePoint(Side side) const {
    return position() + CENTRE + outward(side) * (CELL_WH / 2);
}

Point LaneLineBlock::bezierValue(const Step& step) const {
    const bool isStraight = step.to() == opposite(step.from);
    // A bend is cut short by pulling the point 23 towards both open sides; from Bottom to Right it
    // moves down and right.
    return position() + CENTRE + (isStraight ? Point{3, 3} : (outward(step.from) + outward(step.to())) * 23);
}

} // namespace zentavio::laneLine
