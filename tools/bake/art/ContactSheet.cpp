/*
 * Draws many sprites onto one bitmap so that they can be looked over together. A first pass gives
 * each sprite a cell, the sheet is then made just large enough for the cells, and a second pass
 * draws into them. Cells and sprites are matched by index alone, so the layout has to keep the
 * order and make exactly one cell for each sprite.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int ROW_WIDTH = 1560, GAP = 10, CAPTION_HEIGHT = 18, CAPTION_LETTER_WIDTH = 7;

std::string captionOf(const Picture& picture) {
    return picture.name + ' ' + toText(picture.width) + 'x' + toText(picture.height);
}

std::vector<Box> layOut(const std::vector<Sprite>& sprites) {
    std::vector<Box> cells;
    int x = GAP, y = GAP, bottom = 0;
    for (const Sprite& sprite : sprites) {
        // The caption can be wider than the picture: a 40 pixel frame under a caption of 10
        // letters gets max(40, 10 * 7) = 70.
        const int width =
            std::max(sprite.frame.width, int(captionOf(*sprite.picture).size()) * CAPTION_LETTER_WIDTH);
        // Without x > GAP, a sprite wider than the row would leave an empty row behind when it
        // comes first.
        if (x > GAP && x + width > ROW_WIDTH) {
            x = GAP;
            y = bottom + GAP;
        }
        cells.push_back({x, y, width, sprite.frame.height + CAPTION_HEIGHT});
        x += width + GAP;
        bottom = std::max(bottom, y + cells.back().height);
    }
    return cells;
}

void drawCell(cairo_t* canvas, const Sprite& sprite, Box cell) {
    cairo_set_source_rgb(canvas, 0.66, 0.73, 0.76);
    cairo_rectangle(canvas, cell.x, cell.y, sprite.frame.width, sprite.frame.height);
    cairo_fill(canvas);
    Bitmap whole = sprite.untrimmed();
    // The temporary canvas ends with this line, but cairo keeps its own reference to the surface
    // for as long as it is the source.
    cairo_set_source_surface(canvas, cairo_get_target(whole.canvas().get()), cell.x, cell.y);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, cell.x, cell.y + cell.height - 4);
    cairo_show_text(canvas, captionOf(*sprite.picture).c_str());
}

} // namespace

Bitmap contactSheet(const std::vector<Sprite>& sprites) {
    const std::vector<Box> cells = layOut(sprites);
    int width = 0, height = 0;
    for (const Box& cell : cells) {
        width = std::max(width, cell.x + cell.width + GAP);
        height = std::max(height, cell.y + cell.height + GAP);
    }
    Bitmap sheet(width, height);
    const Canvas canvas = sheet.canvas();
    cairo_set_source_rgb(canvas.get(), 0.25, 0.29, 0.33);
    cairo_paint(canvas.get());
    cairo_set_font_size(canvas.get(), 12);
    for (size_t index = 0; index < sprites.size(); ++index)
        drawCell(canvas.get(), sprites[index], cells[index]);
    return sheet;
}

} // namespace bake
