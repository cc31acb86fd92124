/*
 * Plays quizzes in which tiles with the same picture must be found. makeNextQuiz() clears the
 * board and announces the number of pairs; once that announcement has moved up, deal() draws the
 * faces and lays out the tiles. onTap() then compares tiles two at a time, bursts a match, and
 * sends RIGHT_ANSWER after the last pair or WRONG_ANSWER on a mismatch. isValidating stays true
 * from the clearing until the tiles are laid.
 */
#include "game/miniGames/preceptionGames/SamePicture.h"

#include "engine/Services.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/gameDatas/Levels.h"

namespace zentavio {
namespace {

constexpr std::array CATEGORYS{"animal_",  "dingbat_", "fish_",  "cooky_", "arrow_",
                               "capital_", "diagram_", "fatal_", "bird_",  "face_"};
// Categories before this index, "animal_" to "cooky_", get a white tint whatever is drawn.
constexpr int FIRST_TINTED_CATEGORY = 4;
constexpr std::array<Color, 9> COLORS{0x90D544, 0xC6D92C, 0xF9A065, 0x75D1F8, 0xFF5259,
                                      0x8092D2, 0xF68ACA, 0xCCCECD, 0xFBC62C};
constexpr int PARTIAL_POINTS = 99;

struct Grid {
    int rows, cols, pairs;
};
// Each grid needs at least twice as many cells as pairs: 4 x 3 with 2 pairs leaves 12 - 4 = 8
// decoys.
constexpr std::array GRID_BY_LEVEL{Grid{4, 1, 1}, Grid{3, 2, 1}, Grid{4, 2, 2}, Grid{4, 3, 2}};

Grid gridOf(int level) {
    return rowForLevel(GRID_BY_LEVEL, level);
}

struct Face {
    std::string picture;
    Color tint;
};

/// A pair's tint is its own; the decoys share the others.
std::vector<Face> drawFaces(const Grid& grid, Random& random) {
    const int category = random.integer(0, CATEGORYS.size() - 1);
    std::vector<Texture> pictures = gameFrames(CATEGORYS[category]);
    std::vector<Color> tints(COLORS.begin(), COLORS.end());
    if (category < FIRST_TINTED_CATEGORY)
        std::ranges::fill(tints, WHITE);

    std::vector<Face> faces;
    for (int i = 0; i < grid.pairs; ++i)
        faces.insert(faces.end(), 2, {random.take(pictures).name(), random.take(tints)});
    // Pictures leave the pool as they are drawn, so no decoy can match a pair or another decoy.
    for (int i = 2 * grid.pairs; i < grid.rows * grid.cols; ++i)
        faces.push_back({random.take(pictures).name(), random.pick(tints)});
    random.shuffle(faces);
    return faces;
}

} // namespace

void SamePicture::initializeGame() {
    InBoxItem::signal.connect(*this, [this](AnswerTile& tile) { onTap(static_cast<InBoxItem&>(tile)); });
    bg->addBgImage(gameTexture("meadow"), 1);
    const std::string fontName = localized(Config::defaultFontFamily, "Doris");
    pairDisplay = &addAt<PairDisplay>(PairDisplay::START, fontName);
    pairDisplay->visible = false; // it has nothing to say before the first quiz
    itemsContainer = &addAt<Container>({0, 360});
    setDisplayOrder();
}

void SamePicture::makeNextQuiz() {
    isValidating = true;
    itemsContainer->removeChildren();
    sltItem = nullptr;
    findedPairs = 0;
    pair = gridOf(level).pairs;

    pairDisplay->update(std::to_string(pair) + localized("쌍", "Pair"));
    pairDisplay->visible = true;
    pairDisplay->moveTo(PairDisplay::START);
    // A tween left over from an earlier quiz would deal a second set of tiles.
    pairDisplayTW.kill();
    pairDisplayTW =
        tween(*pairDisplay, 0.25s).to(&Node::y, PairDisplay::RAISED_Y).delay(0.75s).then([this] { deal(); });
}

void SamePicture::deal() {
    const Grid grid = gridOf(level);
    int cell = 0;
    for (const Face& face : drawFaces(grid, rng())) {
        InBoxItem& tile = *itemPool.lendTo(*itemsContainer);
        tile.update(face.picture, IMG_SIZE, face.tint);
        placeInGrid(tile, cell++, grid.cols, 0);
    }
    isValidating = false;
}

void SamePicture::onTap(InBoxItem& tile) {
    // The first tap is stored and yields null here; the second yields the stored tile and empties
    // the slot. Tapping the same tile twice therefore just cancels the choice.
    InBoxItem* first = std::exchange(sltItem, sltItem ? nullptr : &tile);
    if (!first || first == &tile)
        return;
    if (first->id != tile.id)
        return signal.send(GameEvent::WRONG_ANSWER);

    comboTic = 0;
    burst(*first);
    burst(tile);
    // With two pairs, the first match earns the partial points below; the last one returns here
    // without them.
    if (++findedPairs == pair)
        return signal.send(GameEvent::RIGHT_ANSWER);
    showComboSP(++comboCnt);
    scoreBoard->update(PARTIAL_POINTS);
    feverGage->update(comboCnt);
}

void SamePicture::burst(InBoxItem& tile) {
    tile.disable();
    Main::sfxManager.playSound("correct");
    playPang(*this, itemsContainer->position() + tile.bounds().center(), 1.2F);
}

} // namespace zentavio
