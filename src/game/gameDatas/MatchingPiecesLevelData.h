#pragma once

#include "game/gameDatas/PuzzleTable.h"

namespace zentavio {

/// The figures of matching pieces. Each new level adds its table to those that are still to be drawn.
class MatchingPiecesLevelData {
public:
    static constexpr int TOP_LEVEL = 5;

    struct Piece {
        std::string name; // of its picture
        int x = 0, y = 0; // its top left corner in the figure

        bool operator==(const Piece&) const = default;
    };
    struct Puzzle {
        std::vector<Piece> pieces;
        std::vector<std::string> choices; // the pieces' names and a decoy's

        bool operator==(const Puzzle&) const = default;
    };

    static std::vector<Puzzle> table(int level);

    Puzzle getData(int level, Random& random);
    void returnToLevelDatas(Puzzle data) { crtLevelDatas.putBack(std::move(data)); }

private:
    PuzzlePool<Puzzle> crtLevelDatas;
    int crtLevle = 0;
};

} // namespace zentavio
