/*
 * Lets shadows move about above a grid of picture tiles and has the player tap the tiles that cast
 * them. makeNextQuiz draws the pictures and makes shadows for the first few; onTap strikes each
 * match off rightAnswersArr, which serves both as the answer list and as the progress of the quiz.
 */
#include "game/miniGames/preceptionGames/MovingShadows.h"

#include "engine/Services.h"
#include "game/gameDatas/Levels.h"

namespace zentavio {
namespace {

constexpr std::array CATEGORYS{"animal_", "object_", "robot_"};
constexpr float GAP = 25;
constexpr float SPIN_PER_LEVEL = 0.01F;
constexpr int PARTIAL_POINTS = 99;

struct Grid {
    int rows, cols, toSolveShadows;
};
// Grid{2, 3, 4} lays out six tiles of which four have shadows. Each entry leaves at least one tile
// without.
constexpr std::array GRID_BY_LEVEL{Grid{1, 2, 1}, Grid{1, 3, 2}, Grid{2, 2, 3}, Grid{2, 3, 4}, Grid{2, 3, 5}};

} // namespace

void MovingShadows::initializeGame() {
    InBoxItem::signal.connect(*this, [this](AnswerTile& tile) { onTap(tile); });
    bg->addBgImage(gameTexture("theatre"), 1);
    _container = &addAt<movingShadows::BouncingObjectsContainer>({0, 136});
    _container->touchable = false;
    btnsContainer = &addAt<Container>({0, 640});
    setDisplayOrder();
}

void MovingShadows::loop() {
    MiniGameBase::loop();
    _container->loop();
}

void MovingShadows::makeNextQuiz() {
    const Grid grid = rowForLevel(GRID_BY_LEVEL, level);
    std::vector<Texture> pictures = gameFrames(rng().pick(CATEGORYS));
    std::vector<std::string> choices;
    for (int i = 0; i < grid.rows * grid.cols; ++i)
        choices.push_back(rng().take(pictures).name());
    // The answers are copied before the shuffle, while they are still the first entries.
    rightAnswersArr.assign(choices.begin(), choices.begin() + grid.toSolveShadows);

    _container->removeAllShadows();
    _container->rotationSpeed = static_cast<float>(level) * SPIN_PER_LEVEL;
    for (const std::string& id : rightAnswersArr)
        _container->createShadow(id);

    btnsContainer->removeChildren();
    rng().shuffle(choices);
    int cell = 0;
    for (const std::string& id : choices) {
        InBoxItem& tile = *itemPool.lendTo(*btnsContainer);
        tile.updateForShadow(id);
        placeInGrid(tile, cell++, grid.cols, GAP);
    }
}

void MovingShadows::onTap(AnswerTile& tile) {
    // Erasing tests and records in one step: a count of zero means that the tile has no shadow
    // left to match.
    if (std::erase(rightAnswersArr, tile.id) == 0)
        return signal.send(GameEvent::WRONG_ANSWER);

    comboTic = 0;
    _container->removeShadow(tile.id);
    tile.removeFromParent();
    if (rightAnswersArr.empty())
        return signal.send(GameEvent::RIGHT_ANSWER);
    showComboSP(++comboCnt);
    scoreBoard->update(PARTIAL_POINTS);
}

} // namespace zentavio
