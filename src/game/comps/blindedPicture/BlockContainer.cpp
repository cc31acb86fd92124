/*
 * Turns one picture of the sheet into a square board of pieces, covers some of them at random and
 * asks for the covers one at a time. `makeNewQuiz` sets up the round and asks the first cover, and
 * `checkAnswer` then either ends the round or moves on to the next. `crtQmarkedBlock` carries the
 * state between them: it is null once a verdict has been given.
 */
#include "game/comps/blindedPicture/BlockContainer.h"

#include "engine/Services.h"

#include <nlohmann/json.hpp>

namespace zentavio::blindedPicture {
namespace {

using platform::PixelRect;

constexpr int PICTURE_WH = 384; // on the sheet
constexpr TimeBonusRule STEP_BONUS{.announcedUpTo = 40};

// Entries read before a fault are kept, so a list broken at its third entry still yields two
// pictures. The fallback applies only when none was read.
std::vector<PixelRect> readRects(const std::string& text) {
    std::vector<PixelRect> rects;
    try {
        const auto list = nlohmann::json::parse(text);
        for (const auto& entry : list.at("frames")) {
            const auto& frame = entry.at("frame");
            rects.push_back({frame.at("x"), frame.at("y"), frame.at("w"), frame.at("h")});
        }
    } catch (const nlohmann::json::exception&) {
        warn("cannot read /assets/blindedPictureAtlas.txt");
    }
    if (rects.empty()) // the sheet's first picture still makes a game
        rects.push_back({0, 0, PICTURE_WH, PICTURE_WH});
    return rects;
}

} // namespace

BlockContainer::BlockContainer(MiniGameBase& owner)
    : owner(owner),
      rectsArr(readRects(owner.dynamicText)),
      picture(Texture::blank("picture", {PICTURE_WH, PICTURE_WH})) {
    touchable = false;
}

// Needs at least one cover and no more than there are pieces, since the first cover is asked at
// once. With 3 rows, a piece takes 384 / 3 = 128 pixels of the picture and 480 / 3 = 160 units of
// the board.
std::vector<Block*> BlockContainer::makeNewQuiz(int rowCols, int qMarks) {
    removeChildren();
    crtRect = clonedArr.draw(rng(), rectsArr);
    picture.paste(0, 0, *owner.dynamicBMD, crtRect);
    const float crtBlockSize = picture.size().width / static_cast<float>(rowCols);
    const float onScreen = BOARD_WH / static_cast<float>(rowCols);
    std::vector<Block*> boardArr;
    for (int row = 0; row < rowCols; ++row)
        for (int col = 0; col < rowCols; ++col) {
            const Point place{static_cast<float>(col), static_cast<float>(row)};
            const Point corner = place * crtBlockSize;
            // Half a pixel in, so that the neighbouring pieces do not bleed into the edges.
            const Texture piece =
                picture.cut({corner.x + 0.5F, corner.y + 0.5F, crtBlockSize - 1, crtBlockSize - 1});
            boardArr.push_back(&addAt<Block>(place * onScreen, piece, onScreen));
        }

    // Taking from a copy keeps a piece from being covered twice and leaves `boardArr` whole for
    // the caller.
    std::vector<Block*> uncovered = boardArr;
    for (int i = 0; i < qMarks; ++i)
        rng().take(uncovered)->setQmark();
    qMarkedArr.clear();
    // The covers were drawn in random order. Filtering the board puts them back in reading order,
    // which is the order of asking.
    std::ranges::copy_if(boardArr, std::back_inserter(qMarkedArr), &Block::hasQmark);
    crtQmarkIndex = 0;
    askCover();
    // Added last, so that the lines lie over the pieces and their covers.
    addGrid(rowCols);
    return boardArr;
}

void BlockContainer::addGrid(int rowCols) {
    for (int line = 1; line < rowCols; ++line) {
        // One unit back centres the two-unit line on the border: with 3 rows the first starts at
        // 159 and ends at 161.
        const float offset = BOARD_WH * static_cast<float>(line) / static_cast<float>(rowCols) - 1;
        addAt<Quad>({offset, 0}, Size{2, BOARD_WH}, BLACK);
        addAt<Quad>({0, offset}, Size{BOARD_WH, 2}, BLACK);
    }
}

void BlockContainer::askCover() {
    crtQmarkedBlock = qMarkedArr[crtQmarkIndex];
    crtQmarkedBlock->playQmark();
}

void BlockContainer::checkAnswer(const Block& block) {
    Block& asked = *crtQmarkedBlock;
    // Cleared before any signal goes out, so that listeners find `isAsking` false after a verdict.
    // `askCover` sets it again when the round goes on.
    crtQmarkedBlock = nullptr;
    if (&block != &asked) {
        // A missed picture goes back to the pool and can be drawn again.
        clonedArr.putBack(crtRect);
        return owner.signal.send(GameEvent::WRONG_ANSWER);
    }
    asked.revealImg();
    MiniGameBase::playPang(*this, asked.position() + asked.img.size.center());
    if (++crtQmarkIndex == qMarkedArr.size())
        return owner.signal.send(GameEvent::RIGHT_ANSWER);
    owner.scorePartialStep();
    owner.offerStepBonus(STEP_BONUS);
    askCover();
}

} // namespace zentavio::blindedPicture
