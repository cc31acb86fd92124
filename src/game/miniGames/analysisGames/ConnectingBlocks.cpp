/*
 * Turns a finger's track into paths on a grid and scores the pairs they join. Each touch is mapped
 * to a cell, passed to `begin`, `enter` or `finish`, and followed by a redraw of all blocks from
 * `paths`. A pair's number in `paths` is also its index in `items`, which gives its colour. A join
 * inside the puzzle scores as a partial step; the one that completes it sends the right answer.
 */
#include "game/miniGames/analysisGames/ConnectingBlocks.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "game/Main.h"

#include <cmath>

namespace zentavio {

using namespace connectingBlocks;

namespace {

constexpr Point BOARD{0, 287};

Point cornerOf(Cell cell) {
    return BOARD + Point{static_cast<float>(cell.col), static_cast<float>(cell.row)} * Block::BLOCK_WH;
}

Cell cellAt(Point point) {
    const Point inCells = (point - BOARD) * (1 / Block::BLOCK_WH);
    // Floor, not a plain cast, which rounds towards zero: a touch just above the board must give
    // row -1 and be refused, not fall into row 0.
    return {static_cast<int>(std::floor(inCells.y)), static_cast<int>(std::floor(inCells.x))};
}

} // namespace

ConnectingBlocks::ConnectingBlocks() {
    timeBonusUnit = 20;
    Main::narrationManager.addSoundFor(*this, "zzu", *Main::assetManager);
}

void ConnectingBlocks::initializeGame() {
    bg->addBgImage(gameTexture("bg"), 1);
    auto& board = add<Container>();
    for (int row = 0; row < SIDE; ++row)
        for (int col = 0; col < SIDE; ++col)
            blocks[{row, col}] = &board.addAt<Block>(cornerOf({row, col}));
    board.touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
    circle = &addCentered<Image>({}, gameTexture("circle"));
    circle->visible = circle->touchable = false;
    setDisplayOrder();
}

void ConnectingBlocks::makeNextQuiz() {
    for (const auto& [cell, block] : blocks)
        block->reset();
    const Puzzle puzzle = levelData.deal(rng());
    items.assign(ITEM_COLORS_ARR.begin(), ITEM_COLORS_ARR.end());
    rng().shuffle(items);
    for (std::size_t pair = 0; pair < puzzle.size(); ++pair)
        for (const Cell cell : puzzle[pair])
            blocks.at(cell)->setItemColor(items[pair]);
    paths = Paths{puzzle};
    highlighted = Paths::NONE;
    joinedPath.clear();
}

void ConnectingBlocks::onTouch(const Touch& touch) {
    const Cell cell = cellAt(touch.position);
    circle->moveTo(touch.position);
    if (touch.isOver())
        finish();
    else if (cell.isOnBoard())
        touch.phase == TouchPhase::Began ? begin(cell) : enter(cell);
    showPaths();
}

void ConnectingBlocks::begin(Cell cell) {
    circle->visible = true;
    paths.begin(cell);
    highlighted = paths.itemColor(cell);
    if (paths.touchedItemColor != Paths::NONE)
        Main::narrationManager.playSound("zzu", 0.7F);
}

void ConnectingBlocks::enter(Cell cell) {
    // Taken before the move, so that `pathOf` below asks for the pair being drawn, whatever
    // `enter` does to the touched colour.
    const int pair = paths.touchedItemColor;
    const Paths::Move move = paths.enter(cell);
    if (move.joins || move.isBlocked)
        circle->visible = false;
    if (move.isWrong)
        countWrongMove();
    if (move.joins) {
        joinedPath = paths.pathOf(pair);
        highlighted = Paths::NONE;
        countJoin();
    }
}

void ConnectingBlocks::finish() {
    circle->visible = false;
    highlighted = Paths::NONE;
    paths.lift();
    // The bursts wait until the finger lifts. The exchange empties the path, so a later lift
    // cannot play them again, and a null burst is simply skipped.
    for (const Cell cell : std::exchange(joinedPath, {}))
        if (Node* burst = playEffect(pangEffectPool.value(), *this, blocks.at(cell)->bounds().center()))
            burst->alpha = 0.7F;
}

void ConnectingBlocks::countJoin() {
    ++rightAnswers;
    if (paths.isComplete()) {
        // The lock holds the clock and the combo window still for the 300 ms before the verdict.
        // If time has been called by then, it stays set, so the ended round does not open again.
        isValidating = true;
        startTimer(*this, 300ms, 1, [this] {
            isValidating = isTimeOver();
            signal.send(GameEvent::RIGHT_ANSWER);
        });
        return;
    }
    // This raises the combo, so it must come before the gauge and the bonus, which both read the
    // new count.
    scorePartialStep();
    feverGage->update(comboCnt);
    offerStepBonus(WHEN_TIME_IS_SHORT);
}

void ConnectingBlocks::countWrongMove() {
    ++wrongAnswers;
    comboCnt = comboTic = 0;
    isFeverMode = false;
    bg->hideFever();
}

void ConnectingBlocks::showPaths() {
    for (const auto& [cell, block] : blocks) {
        const int pair = paths.edgeColor(cell);
        block->showEdge(paths.pieceAt(cell), pair == Paths::NONE ? WHITE : items[pair].color);
        block->enableHighlight(paths.itemColor(cell) == highlighted);
    }
}

} // namespace zentavio
