/*
 * Runs a puzzle in which the car follows a route and stops at covered tiles. Each key answers the
 * first covered tile: a right one drives the car up to the next cover or the finish, a wrong one
 * sends it along the chosen road and reports a wrong answer. `startIndex` marks the first tile not
 * yet driven. The local `isValidating` stays set after the last drive until `makeQuiz` clears it.
 */
#include "game/comps/laneLine/LaneLineBlockContainer.h"

#include "engine/Services.h"
#include "engine/tween/Curve.h"
#include "game/Main.h"

namespace zentavio::laneLine {
namespace {

constexpr float BORDER = 3;
// 510 for the tiles and 6 for the border.
constexpr float BOARD_WH = 3 * LaneLineBlock::CELL_WH + 2 * BORDER;
constexpr Seconds CAR_SPEED = 0.1s; // a tile

/// It is drawn facing right.
struct LaneLineCar : Image {
    LaneLineCar() : Image(gameTexture("car")) { centerPivot(); }
};

/// It is drawn pointing up, and stands on its position.
struct LaneLineFinishArrow : Image {
    LaneLineFinishArrow() : Image(gameTexture("arrowExit")) { setPivot({size.width / 2, size.height}); }
};

} // namespace

LaneLineBlockContainer::LaneLineBlockContainer(MiniGameBase& owner) : owner(owner) {
    touchable = false;
    setPivot(add<Quad>(Size{BOARD_WH, BOARD_WH}, BLACK).size.center());
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c)
            tiles[r][c] = &addAt<LaneLineBlock>(Point{BORDER, BORDER} +
                                                Point{static_cast<float>(c), static_cast<float>(r)} *
                                                    LaneLineBlock::CELL_WH);
    finishArrow = &add<LaneLineFinishArrow>();
    car = &add<LaneLineCar>();
}

// One cover up to 5 right answers, two from 6, three from 11.
int LaneLineBlockContainer::qMarkNum() const {
    return 1 + (rightAnswersNum >= 6 ? 1 : 0) + (rightAnswersNum >= 11 ? 1 : 0);
}

// Equals the route's length when no cover is left, which `drive` can take as its end.
std::size_t LaneLineBlockContainer::firstCovered() const {
    return std::ranges::find_if(answersBlockArr,
                                [this](const Step& step) { return tileAt(step.cell).hasQmark(); }) -
           answersBlockArr.begin();
}

void LaneLineBlockContainer::face(Side side) {
    // `turnTowards` suits a picture pointing up, like the arrow, so the car, which faces right,
    // needs a quarter turn less.
    car->rotation = turnTowards(side) - PI / 2;
}

void LaneLineBlockContainer::makeQuiz() {
    isValidating = false;
    startIndex = 0;
    puzzle = source.getData(rng());
    answersBlockArr = puzzle.route();
    for (const auto& row : tiles)
        for (LaneLineBlock* tile : row)
            tile->updateBlock(NO_ROAD);
    for (const Step& step : answersBlockArr)
        tileAt(step.cell).updateBlock(step.type, step.from);

    finishArrow->moveTo(tileAt(puzzle.finish.cell()).sidePoint(puzzle.finish.side));
    finishArrow->rotation = turnTowards(puzzle.finish.side);
    car->moveTo(tileAt(answersBlockArr.front().cell).startEdge(answersBlockArr.front()));
    face(opposite(puzzle.start.side));

    // Drawn from a copy, so that the route itself stays whole.
    std::vector<Step> uncovered = answersBlockArr;
    for (int left = qMarkNum(); left > 0; --left)
        tileAt(rng().take(uncovered).cell).showHideQmark();
    tileAt(answersBlockArr[firstCovered()].cell).playQmark();
}

void LaneLineBlockContainer::driveCar(Key pressedKey) {
    if (isValidating)
        return;
    Main::sfxManager.playSound("carDriving");
    isValidating = MiniGameBase::isValidating = true;

    const std::size_t index = firstCovered();
    Step& step = answersBlockArr[index];
    LaneLineBlock& tile = tileAt(step.cell);
    const int answeredType = tile.showRoad(step.from, pressedKey);
    MiniGameBase::playPang(*this, tile.position() + Point{85, 85});
    if (answeredType == step.type) {
        MiniGameBase::comboTic = 0;
        // `showRoad` has uncovered this tile, so the search finds the next one. With covers at 1
        // and 3 of a 5-tile route, the first right key gives an end of 3 and the second an end of
        // 5.
        drive(firstCovered(), [this] { finishRightDrive(); });
    } else {
        step.type = answeredType; // the car takes the road that was chosen
        drive(index + 1, [this, entry = step.from] { finishWrongDrive(entry); });
    }
}

// `end` is exclusive and must lie beyond `startIndex`. The curve starts at the car, takes one
// point per tile and ends on the last tile's exit edge; three tiles last 0.3 s.
void LaneLineBlockContainer::drive(std::size_t end, std::function<void()> then) {
    std::vector points{car->position()};
    for (std::size_t i = startIndex; i < end; ++i)
        points.push_back(tileAt(answersBlockArr[i].cell).bezierValue(answersBlockArr[i]));
    points.push_back(tileAt(answersBlockArr[end - 1].cell).endEdge(answersBlockArr[end - 1]));

    animate(*this, CAR_SPEED * (end - startIndex))
        .ease(linear)
        .onUpdate([this, curve = Curve{points}](float part) {
            car->moveTo(curve.pointAt(part));
            car->rotation = curve.angleAt(part);
        })
        .then([then = std::move(then)] {
            MiniGameBase::isValidating = false;
            then();
        });
    // Set while the car still moves; `finishRightDrive` reads it once the drive is over.
    startIndex = end;
}

void LaneLineBlockContainer::finishRightDrive() {
    face(answersBlockArr[startIndex - 1].to());
    if (startIndex == answersBlockArr.size()) {
        ++rightAnswersNum;
        return owner.signal.send(GameEvent::RIGHT_ANSWER);
    }
    isValidating = false;
    owner.scorePartialStep();
    // The drive stopped just before this tile, so it is the next covered one.
    tileAt(answersBlockArr[startIndex].cell).playQmark();
}

void LaneLineBlockContainer::finishWrongDrive(Side entry) {
    source.returnToData(puzzle);
    face(opposite(entry));
    owner.signal.send(GameEvent::WRONG_ANSWER);
}

} // namespace zentavio::laneLine
