#pragma once

#include "game/comps/laneLine/LaneLineBlock.h"
#include "game/gameDatas/LainLineLevelData.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio::laneLine {

/// The board: it sets up a puzzle, drives the car and judges.
class LaneLineBlockContainer : public Container {
public:
    explicit LaneLineBlockContainer(MiniGameBase& owner);

    void makeQuiz();
    /// Answers the next covered tile.
    void driveCar(Key pressedKey);

private:
    LaneLineBlock& tileAt(Cell cell) const { return *tiles[cell.r][cell.c]; }
    int qMarkNum() const;
    /// The route's length when no tile is covered.
    std::size_t firstCovered() const;
    void face(Side side);
    /// From where the car stands to the end of the route's tile before `end`.
    void drive(std::size_t end, std::function<void()> then);
    void finishRightDrive();
    void finishWrongDrive(Side entry);

    MiniGameBase& owner;
    LainLineLevelData source;
    std::array<std::array<LaneLineBlock*, COLS>, ROWS> tiles{};
    Node* finishArrow;
    Node* car;

    Puzzle puzzle{};
    std::vector<Step> answersBlockArr; // the route, in driving order
    std::size_t startIndex = 0;        // of the tile before which the car waits
    int rightAnswersNum = 0;
    bool isValidating = true; // the board's own lock, which also holds through the marker
};

} // namespace zentavio::laneLine
