/*
 * Deals coins into two trays and moves a swiped coin to the first free cell of the tray it was
 * swiped towards. The cell arrays record where each coin lies, and after each move the upper tray
 * alone is summed and compared with half the total. Input is locked during a move and stays locked
 * after a solution until the next question is dealt.
 */
#include "game/miniGames/calculationGames/CoinQuiz.h"

#include "engine/Services.h"
#include "game/Main.h"
#include "game/comps/common/Frames.h"

namespace zentavio {
namespace {

using coinQuiz::DOWN;
using coinQuiz::UP;

constexpr float COIN_WH = 110, COIN_GAP = 8;
constexpr std::size_t COLUMNS = 4;
constexpr Size TRAY{490, 375};
constexpr float LOWER_CELLS_Y = 433;

Point centerOfCell(std::string_view tray, std::size_t cell) {
    // Cell 6 of the lower tray is row 1, column 2. Its centre is 55 + 2 * 118 = 291 across and 488
    // + 118 = 606 down, measured in the container.
    const std::size_t row = cell / COLUMNS, col = cell % COLUMNS;
    constexpr float offsetX = COIN_WH / 2, offsetY = COIN_WH / 2;
    const Point first{offsetX, offsetY + (tray == DOWN ? LOWER_CELLS_Y : 0)};
    return first + Point{static_cast<float>(col), static_cast<float>(row)} * (COIN_WH + COIN_GAP);
}

} // namespace

CoinQuiz::CoinQuiz() : MiniGameBase(250, 240) {
    Main::sfxManager.addSoundFor(*this, "coinToss", *Main::assetManager);
}

void CoinQuiz::initializeGame() {
    levelUpTic = 4;
    for (const float y : {210.0F, 625.0F})
        addAt<PinkFrameDark>({76, y}, TRAY, true).touchable = false;
    addAt<Image>({76, 210}, gameTexture("trayLining")).touchable = false;
    coinsContainer = &addAt<Container>({88, 222});
    setDisplayOrder();
}

void CoinQuiz::makeNextQuiz() {
    coinsContainer->removeChildren();
    level = std::min(level, CoinQuizData::TOP_LEVEL);
    const CoinQuizData::Row row = levelData.getData(level, rng());
    answer = row.total;
    layOut(row.upper, UP);
    layOut(row.lower, DOWN);
    isValidating = false;
}

void CoinQuiz::layOut(const std::vector<int>& values, std::string_view tray) {
    // The old coins have left the container, so their pointers must not stay behind in cells that
    // the new row leaves empty.
    cellsOf(tray) = {};
    for (std::size_t cell = 0; cell < values.size(); ++cell) {
        auto& coin = coinsContainer->addCentered<Coin>(centerOfCell(tray, cell), values[cell], tray);
        coin.swipedAway.connect(coin, [this, &coin](std::string_view way) { moveCoin(coin, way); });
        cellsOf(tray).at(cell) = &coin;
    }
}

void CoinQuiz::moveCoin(Coin& coin, std::string_view direction) {
    const Cells& cells = cellsOf(direction);
    // With no free cell the search ends at `cells.size()`, and the swipe is ignored.
    const std::size_t target = std::ranges::find(cells, nullptr) - cells.begin();
    if (isValidating || target == cells.size())
        return;
    isValidating = true;
    coin.bringToFront();
    Main::sfxManager.playSound("coinToss");
    tween(coin, 0.1s).moveTo(centerOfCell(direction, target)).then([this, &coin, direction, target] {
        *std::ranges::find(cellsOf(coin.pos), &coin) = nullptr;
        cellsOf(direction)[target] = &coin;
        // Changed last, because the search for the old cell goes through the tray that `pos` still
        // names.
        coin.pos = direction;
        judge();
    });
}

void CoinQuiz::judge() {
    int upperSum = 0;
    for (const Coin* coin : upperCoinsArr)
        upperSum += coin ? coin->val : 0;
    // Doubling avoids a rounded half: with a total of 75, an upper sum of 37 gives 74 and is
    // refused, where 75 / 2 would accept it.
    if (2 * upperSum == answer)
        signal.send(GameEvent::RIGHT_ANSWER);
    else
        isValidating = false;
}

} // namespace zentavio
