/*
 * Lets pooled tiles be set up again for each question and reports their taps on one shared
 * channel.
 */
#include "game/comps/common/AnswerTile.h"

#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"

namespace zentavio {

AnswerTile::AnswerTile() {
    picture.touchable = false;
    touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
}

void AnswerTile::setUp(const std::string& answer, Size area, const std::string& textureName) {
    id = answer;
    size = area;
    touchable = true;
    picture.setTexture(gameTexture(textureName));
    // Recentred after each texture change, because the pictures may differ in size.
    picture.centerPivot();
    picture.moveTo(size.center());
    picture.setScale(1);
    picture.visible = true;
    picture.bringToFront();
}

void AnswerTile::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        Main::sfxManager.playSound("cowbell");
    } else if (touch.phase == TouchPhase::Ended) {
        onTap();
        signal.send(*this);
    }
}

// The tile must be set up and in its grid already. With 3 columns, 170-unit tiles and a gap of 10,
// cell 5 is row 1, column 2, at (360, 180).
void placeInGrid(AnswerTile& tile, int cell, int cols, float gap) {
    const int row = cell / cols;
    tile.x = static_cast<float>(cell % cols) * (tile.width() + gap);
    tile.y = static_cast<float>(row) * (tile.height() + gap);
    Container& grid = *tile.parent();
    // The width grows as tiles come in, so the grid is centred anew with each.
    grid.x = (Config::appWidth - grid.width()) / 2;
}

} // namespace zentavio
