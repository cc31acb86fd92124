/*
 * Makes the "connecting" table: pairs of cells to be joined on a square board. Each puzzle is cut
 * from a tour through all the cells, so a way to join its pairs and fill the board is known to
 * exist. The tour is stirred before every cut, and a cut is kept when it has the number of
 * solutions its Kind asks for and has not come up before.
 */
#include "puzzles/Tables.h"
#include "support/PathSolver.h"

#include <set>

namespace puzzles {
namespace {

using namespace zentavio::connectingBlocks;

struct Kind {
    int pairs;
    // True asks for exactly one solution, false for more than one.
    bool isUnique;
    int count;
};
constexpr std::array KINDS{Kind{5, true, 73}, Kind{5, false, 5}, Kind{4, true, 22}, Kind{4, false, 2}};

// Even rows run to the right and odd rows back, so each cell is a neighbour of the one before.
Path snake() {
    Path tour;
    for (int row = 0; row < SIDE; ++row)
        for (int col = 0; col < SIDE; ++col)
            tour.push_back({row, row % 2 == 0 ? col : SIDE - 1 - col});
    return tour;
}

/// Bends a tour of all cells into another: an end bites into the tour, which is opened again next to the
/// bite.
void stir(Path& tour, Random& random) {
    for (int i = 0; i < 200; ++i) {
        if (random.coinFlip())
            std::ranges::reverse(tour);
        // With D beside A, the tour A B C D E becomes C B A D E: every step still joins
        // neighbours, and C is the new end. Turning the tour round at random lets either end bite.
        const auto bitten = tour.begin() + random.integer(1, SIDE * SIDE - 1);
        if (bitten->distanceTo(tour.front()) == 1)
            std::reverse(tour.begin(), bitten);
    }
}

/// The ends of the stretches that the tour is cut into; empty when two of them are neighbours.
Puzzle cut(const Path& tour, int pairs, Random& random) {
    // Every stretch gets three cells, and the rest are dealt out one by one, so that the lengths
    // add up to the whole board.
    std::vector lengths(pairs, 3);
    for (int left = SIDE * SIDE - 3 * pairs; left > 0; --left)
        ++random.pick(lengths);
    Puzzle puzzle;
    auto start = tour.begin();
    for (const int length : lengths) {
        // The smaller cell goes first and the pairs are sorted below, so equal puzzles from
        // different tours compare as equal in `seen`.
        const auto [first, last] = std::minmax(start[0], start[length - 1]);
        if (first.distanceTo(last) < 2)
            return {};
        puzzle.push_back({first, last});
        start += length;
    }
    std::ranges::sort(puzzle);
    return puzzle;
}

Json toJson(const Puzzle& puzzle) {
    std::vector<Json> pairs;
    for (const auto& [first, last] : puzzle)
        pairs.push_back(list(list(first.row, first.col), list(last.row, last.col)));
    return pairs;
}

const bool REGISTERED = registerTable("connecting", [](Random& random) {
    Path tour = snake();
    std::set<Puzzle> seen;
    std::vector<Json> lines;
    for (const Kind& kind : KINDS)
        for (int left = kind.count; left > 0;) {
            stir(tour, random);
            const Puzzle puzzle = cut(tour, kind.pairs, random);
            // The insertion comes last, so a puzzle refused for its number of solutions is not
            // marked as seen and can still serve a later Kind.
            if (!puzzle.empty() && (support::PathSolver::solve(puzzle).size() == 1) == kind.isUnique &&
                seen.insert(puzzle).second) {
                lines.push_back(toJson(puzzle));
                --left;
            }
        }
    return listFile(lines);
});

} // namespace
} // namespace puzzles
