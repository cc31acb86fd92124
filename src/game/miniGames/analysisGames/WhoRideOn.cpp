/*
 * Shows a full wheel for a second, shrinks it into the distance, then turns a large wheel with
 * empty seats to be filled from tiles. One shuffled list of animals supplies the riders, the
 * missing ones and the decoy. Input is locked from the new question until the tiles lie ready. The
 * large wheel judges each tap, and the seat that fills it sends the right answer.
 */
#include "game/miniGames/analysisGames/WhoRideOn.h"

#include "engine/Services.h"
#include "game/gameDatas/Levels.h"

namespace zentavio {

using namespace whoRideOn;

namespace {

constexpr Point nearPoint{380, 549}, farPoint{115, 410};

struct Level {
    int fewestEmpty, mostEmpty, fewestBuckets, mostBuckets;
    float speed; // radians a frame
};
// In each row `mostEmpty` is less than `fewestBuckets`, so the animals asked for are all among the
// riders and at least one seat stays taken.
constexpr std::array LEVELS{Level{1, 1, 3, 5, 0.005F}, Level{1, 1, 3, 4, 0.007F}, Level{1, 2, 4, 5, 0.009F},
                            Level{2, 2, 5, 5, 0.011F}, Level{3, 3, 5, 5, 0.011F}};

} // namespace

void WhoRideOn::initializeGame() {
    AnswerTile::signal.connect(*this, [this](const AnswerTile& tile) { onTap(tile.id); });
    bg->addBgImage(gameTexture("bg"));
    btnsContainer = &addAt<Container>({0, 860});
    smallPerrisWheel = &addAt<FerrisWheel>(nearPoint);
    largePerrisWheel = &addAt<FerrisWheel>(nearPoint);
    largePerrisWheel->visible = false;
    setDisplayOrder();
}

void WhoRideOn::makeNextQuiz() {
    isValidating = true;
    const Level& counts = rowForLevel(LEVELS, level);
    // Once shuffled: those asked for first, then the other riders, then the decoy.
    std::array animals = animalsNamesArr;
    rng().shuffle(animals);
    const int qMarks = rng().integer(counts.fewestEmpty, counts.mostEmpty);
    const int ferrisArms = rng().integer(counts.fewestBuckets, counts.mostBuckets);
    std::vector asked(animals.begin(), animals.begin() + qMarks);
    std::vector riders(animals.begin(), animals.begin() + ferrisArms);
    // Shuffled after `asked` was copied; otherwise the missing animals would always head the list
    // of riders.
    rng().shuffle(riders);
    smallPerrisWheel->makeQuiz(riders);
    largePerrisWheel->makeQuiz(riders, asked);
    largePerrisWheel->visible = false;

    // The decoy joins only after the large wheel has its list, so no seat is emptied for it. Three
    // asked for and the decoy make four tiles.
    asked.push_back(animals.back());
    smallPerrisWheel->moveTo(nearPoint);
    smallPerrisWheel->setScale(1);
    // An unfinished move must not go on to lay out the tiles of an earlier question.
    exampleMove.kill();
    exampleMove =
        tween(*smallPerrisWheel, 0.3s).moveTo(farPoint).scaleTo(0.5F).delay(1s).then([this, asked, &counts] {
            largePerrisWheel->visible = true;
            largePerrisWheel->play(counts.speed);
            layOutTiles(asked);
        });
}

void WhoRideOn::layOutTiles(std::vector<Animal> animals) {
    constexpr float GAP = 15;
    btnsContainer->removeChildren();
    rng().shuffle(animals);
    const int count = static_cast<int>(animals.size());
    for (int i = 0; i < count; ++i) {
        ButtonItem& tile = *itemPool.lendTo(*btnsContainer);
        tile.update(animals[i].prefix, 110, animals[i].prefix + std::string{"00"});
        placeInGrid(tile, i, count, GAP);
    }
    isValidating = false;
}

void WhoRideOn::onTap(const std::string& id) {
    if (isValidating)
        return;
    if (!largePerrisWheel->checkAnswer(id))
        return signal.send(GameEvent::WRONG_ANSWER);
    // Any right seat restarts the combo window. The last one leaves the combo to the right
    // answer's handler, which raises it itself.
    comboTic = 0;
    if (largePerrisWheel->isFull())
        signal.send(GameEvent::RIGHT_ANSWER);
    else
        showComboSP(++comboCnt);
}

} // namespace zentavio
