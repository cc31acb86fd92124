/*
 * Lays figures out of overlapping piece silhouettes and adds to the choices of each one a decoy
 * that does not fit in it. A figure starts from one piece and grows by sliding further pieces
 * against it, and after each addition all its pieces are judged again. A level repeats this until
 * it has enough rows, dropping figures that could not be laid, use a set of pieces seen before or
 * find no decoy. Positions are kept in silhouette cells and multiplied up only when a row is
 * written.
 */
#include "puzzles/Tables.h"
#include "support/Silhouette.h"

#include <algorithm>
#include <optional>
#include <set>

// The figures are laid from the baked pictures of the pieces, so that they are judged as a player sees them.
namespace puzzles {
namespace {

using support::Silhouette;
using Shapes = std::map<std::string, Silhouette>;

// The index decides the size of the figures: level 0 has two pieces in each, level 4 has six.
constexpr std::array PUZZLES_BY_LEVEL{20U, 20U, 20U, 22U, 18U};
// In cells.
constexpr int MAX_X = 300 / Silhouette::CELL, MAX_Y = 250 / Silhouette::CELL;
constexpr int MAX_SIDE = 400 / Silhouette::CELL;
// JOINT is the overlap at which two pieces count as joined, APART the distance at which the slide
// begins.
constexpr int JOINT = 10, APART = 34;

constexpr double MIN_OUTLINE_SHOWN = 0.68;
constexpr double MAX_DECOY_FIT = 0.86;
/// In one level. The bulkiest pieces hide worst, and would soon be known as the usual decoys.
constexpr int MAX_TIMES_AS_DECOY = 2;

struct Step {
    int x, y;
};
/// Mostly stacked or side by side, which looks built rather than spilt.
constexpr std::array<Step, 10> SIDES{
    {{0, -1}, {0, -1}, {0, 1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

struct Piece {
    std::string name;
    // Points into the Shapes map, which has to outlive the figures.
    const Silhouette* shape;
    int x = 0, y = 0;

    Silhouette placed() const { return shape->moved(x, y); }
};
using Figure = std::vector<Piece>;

// `without` is compared by address, so it must point at an element of this very figure. A copy of
// the piece would leave nothing out.
Silhouette shapeOf(const Figure& figure, const Piece* without = nullptr) {
    Silhouette all;
    for (const Piece& piece : figure)
        if (&piece != without)
            all = all | piece.placed();
    return all;
}

// The figure must not be empty. Afterwards the smallest x and the smallest y are both 0, though
// they may belong to different pieces.
void moveToCorner(Figure& figure) {
    const int left = std::ranges::min(figure, {}, &Piece::x).x,
              top = std::ranges::min(figure, {}, &Piece::y).y;
    for (Piece& piece : figure) {
        piece.x -= left;
        piece.y -= top;
    }
}

/// Slides `piece` towards the middle of one of the figure's pieces, until the two hold together.
void attach(Figure& figure, Piece piece, Random& random) {
    const Piece host = random.pick(figure);
    const Step side = random.pick(SIDES);
    for (int distance = APART; distance >= 0; --distance) {
        // Centres the piece on its host, then shifts it. With a host 40 wide at x 0, a piece 20
        // wide, side.x 1 and distance 34, x becomes 10 + 34 = 44.
        piece.x = host.x + (host.shape->width() - piece.shape->width()) / 2 + side.x * distance;
        piece.y = host.y + (host.shape->height() - piece.shape->height()) / 2 + side.y * distance;
        // Both are shifted alike, so their overlap stays the same while no coordinate is below 0.
        // The piece itself keeps its place relative to the host.
        Figure couple{host, piece};
        moveToCorner(couple);
        if (couple[0].placed().overlap(couple[1].placed()) >= JOINT)
            break;
    }
    figure.push_back(piece);
    moveToCorner(figure);
}

// Looks at the older pieces too, since a newcomer may cover one of them or push it past the limits
// when the figure is moved to the corner.
bool isFair(const Figure& figure) {
    return std::ranges::all_of(figure, [&](const Piece& piece) {
        const Silhouette own = piece.placed(), others = shapeOf(figure, &piece);
        return piece.x <= MAX_X && piece.y <= MAX_Y && std::max(own.width(), own.height()) <= MAX_SIDE &&
               own.overlap(others) <= own.area() / 8 && own.outlineShownBeside(others) >= MIN_OUTLINE_SHOWN;
    });
}

/// Takes its pieces out of `names`. Nothing when a piece finds no fair place.
std::optional<Figure> layFigure(std::size_t size, const Shapes& shapes, std::vector<std::string>& names,
                                Random& random) {
    const auto takePiece = [&] {
        const std::string name = random.take(names);
        return Piece{name, &shapes.at(name)};
    };
    Figure figure{takePiece()};
    while (figure.size() < size) {
        const Piece piece = takePiece();
        Figure grown;
        // Allows twelve attempts for a piece. Each starts again from the unchanged `figure`, with
        // a new host and side.
        int tries = 12;
        do {
            if (tries-- == 0)
                return {};
            attach(grown = figure, piece, random);
        } while (!isFair(grown));
        figure = grown;
    }
    return figure;
}

Json toRow(const Figure& figure, const std::string& decoy) {
    std::vector<Json> row;
    std::vector<std::string> choices;
    for (const Piece& piece : figure) {
        row.push_back(list(piece.name, piece.x * Silhouette::CELL, piece.y * Silhouette::CELL));
        choices.push_back(piece.name);
    }
    choices.push_back(decoy);
    row.emplace_back(choices);
    return row;
}

std::vector<Json> makeLevel(std::size_t size, std::size_t count, const Shapes& shapes, Random& random) {
    std::vector<Json> rows;
    std::set<std::vector<std::string>> leftOvers; // no two figures are made of the same pieces
    std::map<std::string, int> timesAsDecoy;
    while (rows.size() < count) {
        std::vector<std::string> names;
        for (const auto& [name, shape] : shapes)
            names.push_back(name);
        const std::optional<Figure> figure = layFigure(size, shapes, names, random);
        // The names left over identify the pieces used. They must be recorded before the shuffle
        // below, or equal sets would differ by their order. A set stays recorded even when no
        // decoy is found for it.
        if (!figure || !leftOvers.insert(names).second)
            continue;
        random.shuffle(names);
        const auto decoy = std::ranges::find_if(names, [&, whole = shapeOf(*figure)](const auto& name) {
            return timesAsDecoy[name] < MAX_TIMES_AS_DECOY &&
                   shapes.at(name).bestFitIn(whole) <= MAX_DECOY_FIT;
        });
        if (decoy == names.end())
            continue;
        ++timesAsDecoy[*decoy];
        rows.push_back(toRow(*figure, *decoy));
    }
    return rows;
}

const bool REGISTERED = registerTable("pieces", [](Random& random) {
    const Shapes shapes = Silhouette::load("matchingPieces", "f_");
    std::vector<std::vector<Json>> levels;
    for (const std::size_t count : PUZZLES_BY_LEVEL)
        levels.push_back(makeLevel(levels.size() + 2, count, shapes, random));
    return levelsFile(levels);
});

} // namespace
} // namespace puzzles
