/*
 * Deals direction quizzes by level from a pool, and translates direction letters into moves on the
 * board.
 */
#include "game/gameDatas/FindingBananaLevelData.h"

namespace zentavio::puzzleText {
extern const std::string_view banana;
}

namespace zentavio::findingBanana {
namespace {

Quiz readQuiz(const PuzzleEntry& entry) {
    Quiz quiz{"", entry[1].as<std::array<int, 2>>(), entry[2].as<std::array<int, 2>>()};
    for (const PuzzleEntry& direction : entry[0].items)
        quiz.directions += direction.text;
    return quiz;
}

} // namespace

// 'l' is at index 2 of "udlr" and so gives {-1, 0}; for a letter that is not there, `find` returns
// npos and `at` throws.
Step stepOf(char direction) {
    constexpr std::array<Step, 4> STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return STEPS.at(std::string_view{"udlr"}.find(direction));
}

std::vector<Quiz> FindingBananaLevelData::table(int level) {
    return readTable(puzzleText::banana, readQuiz, level);
}

Quiz FindingBananaLevelData::getQuiz(int level, Random& random) {
    if (level != crtLevel) {
        // Level 5 is stored as 3, so the next call at 5 differs again and resets the pool.
        crtLevel = std::min(level, TOP_LEVEL);
        crtLevelArr.reset(table(crtLevel));
    }
    return crtLevelArr.draw(random);
}

} // namespace zentavio::findingBanana
