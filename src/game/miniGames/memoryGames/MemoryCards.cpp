/*
 * Leads each quiz through two phases: the cards lie open beside a start button, then onStart
 * covers some of them and shows the answer tiles in place of the button. A touched tile goes to
 * cardsContainer for checking, and the verdict comes back through its signal. A right one stands
 * for a single covered card, so qmarkSolvedHandler passes it on as the answer to the quiz when the
 * whole row is solved.
 */
#include "game/miniGames/memoryGames/MemoryCards.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/controls/PictureButtons.h"
#include "game/gameDatas/Levels.h"

namespace zentavio {

using namespace memoryCards;

namespace {

struct Row {
    int numOfCards, numOfQmarks;
};
// Row{3, 2} shows three cards and covers two. With the decoy that makes four tiles, the size of
// itemPool, so a longer row needs a larger pool.
constexpr std::array ROW_BY_LEVEL{Row{2, 1}, Row{2, 2}, Row{3, 1}, Row{3, 2}, Row{3, 3}};

} // namespace

void MemoryCards::initializeGame() {
    bg->addBgImage(gameTexture("picnic"), 1);
    cardsContainer = &addAt<CardsContainer>({0, 250});
    cardsContainer->signal.connect(*this, [this](std::string_view verdict) {
        verdict == GameEvent::RIGHT_ANSWER ? qmarkSolvedHandler() : signal.send(verdict);
    });
    btnItemsContainer = &addAt<Container>({0, 620});
    AnswerTile::signal.connect(*this, [this](AnswerTile& tile) { cardsContainer->checkAnswer(tile.id); });
    startBtn = &addAt<StartButtonRed>({320, 560});
    startBtn->triggered.connect(*this, [this] { onStart(); });
    setDisplayOrder();
}

void MemoryCards::makeNextQuiz() {
    startBtn->visible = true;
    btnItemsContainer->visible = false;

    const Row row = rowForLevel(ROW_BY_LEVEL, level);
    std::vector<Texture> unused = gameFrames(rng().pick(CATEGORYS));
    std::vector<std::string> IDsArr(row.numOfCards);
    // Pictures are taken out of unused, which keeps the cards different and the later decoy unlike
    // them all.
    std::ranges::generate(IDsArr, [&unused] { return rng().take(unused).name(); });
    cardsContainer->makeQuiz(IDsArr, row.numOfQmarks);

    IDsArr.push_back(rng().pick(unused).name()); // the decoy
    rng().shuffle(IDsArr);
    layOutTiles(IDsArr);
    isValidating = false;
}

void MemoryCards::layOutTiles(const std::vector<std::string>& ids) {
    btnItemsContainer->removeChildren();
    // Three tiles stand in one row, four in two rows of two.
    const int columns = ids.size() == 3 ? 3 : 2;
    for (int cell = 0; cell < std::ssize(ids); ++cell) {
        InBoxItem2& tile = *itemPool.lendTo(*btnItemsContainer);
        tile.update(ids[cell]);
        placeInGrid(tile, cell, columns, CardsContainer::GAP);
    }
}

void MemoryCards::onStart() {
    if (isValidating)
        return;
    Main::sfxManager.playSound("cowbell");
    cardsContainer->showQuestions();
    startBtn->visible = false;
    btnItemsContainer->visible = true;
}

void MemoryCards::qmarkSolvedHandler() {
    comboTic = 0;
    if (cardsContainer->isSolved())
        return signal.send(GameEvent::RIGHT_ANSWER);
    Main::sfxManager.playSound("correct2");
    updateScore(); // by the combo as it stood before this step
    showComboSP(++comboCnt);
}

} // namespace zentavio
