/*
 * Reduces atlas pictures to coarse grids of filled cells and measures how such shapes overlap,
 * hide and outline each other. load samples the pictures, and the rest is bit arithmetic on whole
 * rows, where bit x stands for column x. Shapes keep their place on the grid, so comparisons hold
 * only between shapes laid out from the same corner.
 */
#include "support/Silhouette.h"

#include "desktop/SdlFiles.h"
#include "engine/assets/Atlas.h"

#include <pugixml.hpp>

namespace support {
namespace {

/// Null where the picture has no patch.
const std::uint8_t* pixelOf(const engine::Texture& picture, const platform::Bitmap& page, int x, int y) {
    const engine::Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
    // The picture may be stored in patches, so the point is first found in a patch and then
    // carried over to the page.
    for (const engine::Texture::Patch& patch : picture.region().patches)
        if (patch.place.contains(pixel.center())) {
            const engine::Point onPage = patch.within(pixel).uv.center();
            return firstPixelOf(page, {static_cast<int>(onPage.x), static_cast<int>(onPage.y), 1, 1});
        }
    return nullptr;
}

} // namespace

std::map<std::string, Silhouette> Silhouette::load(const std::string& game, const std::string& prefix,
                                                   PixelTest isInShape) {
    desktop::SdlFiles files{desktop::applicationFolder()};
    // A missing or unreadable file ends in an exception from value().
    const platform::Bitmap page = files.readImage("/assets/" + game + ".png").value();
    pugi::xml_document atlas;
    atlas.load_string(files.read("/assets/" + game + "Atlas.xml").value().c_str());

    std::map<std::string, Silhouette> shapes;
    // On a page of size 1, the patches' uv count in pixels.
    for (const engine::Texture& picture :
         readAtlas(atlas.document_element(), engine::Texture{{.size = {1, 1}}}))
        if (picture.name().starts_with(prefix))
            for (int row = 0; row < SIDE; ++row)
                for (int col = 0; col < SIDE; ++col)
                    if (const std::uint8_t* pixel =
                            pixelOf(picture, page, col * CELL + CELL / 2, row * CELL + CELL / 2))
                        shapes[picture.name()].rows[row][col] = isInShape(pixel);
    return shapes;
}

// Shifting left moves cells to higher columns, and those pushed off the grid are lost. dx is a
// shift count and must not be negative; dy may be, as rows are looked up by y - dy.
Silhouette Silhouette::moved(int dx, int dy) const {
    Silhouette result;
    for (int y = 0; y < SIDE; ++y)
        result.rows[y] = row(y - dy) << dx;
    return result;
}

Silhouette Silhouette::operator|(const Silhouette& other) const {
    Silhouette result;
    for (int y = 0; y < SIDE; ++y)
        result.rows[y] = rows[y] | other.rows[y];
    return result;
}

// Counted from column 0 and not from the first filled cell: a shape in columns 2 to 5 has width 6.
// An empty one has 0.
int Silhouette::width() const {
    Row all;
    for (const Row& cells : rows)
        all |= cells;
    int count = SIDE;
    while (count > 0 && !all[count - 1])
        --count;
    return count;
}

int Silhouette::height() const {
    int count = SIDE;
    while (count > 0 && rows[count - 1].none())
        --count;
    return count;
}

int Silhouette::overlap(const Silhouette& other) const {
    std::size_t cells = 0;
    for (int y = 0; y < SIDE; ++y)
        cells += (rows[y] & other.rows[y]).count();
    return static_cast<int>(cells);
}

Silhouette Silhouette::outline() const {
    Silhouette result;
    // Drops a cell only if its left, right, upper and lower neighbours are all filled. A 3 by 3
    // block keeps 8 cells and loses its middle. Shifts bring in empty cells, so columns at the
    // grid's edge belong to the outline.
    for (int y = 0; y < SIDE; ++y)
        result.rows[y] = rows[y] & ~(rows[y] << 1 & rows[y] >> 1 & row(y - 1) & row(y + 1));
    return result;
}

// The part of its own outline that survives when both shapes merge into one. Two 3 by 3 blocks
// side by side hide one of the 8 cells, which gives 7 / 8 = 0.875. The shape must not be empty, as
// its area is the divisor.
double Silhouette::outlineShownBeside(const Silhouette& others) const {
    const Silhouette own = outline();
    return static_cast<double>(own.overlap((*this | others).outline())) / own.area();
}

double Silhouette::bestFitIn(const Silhouette& figure) const {
    constexpr int OVERHANG = 4; // cells by which it may stick out of the figure's box
    // Moving the figure lets the piece start at 0 and still hang over on the left and top; dx 4 is
    // flush. The figure needs four free columns and rows at the far edges, or moving cuts it off.
    const Silhouette ground = figure.moved(OVERHANG, OVERHANG);
    const int ownHeight = height();
    // A figure 20 wide makes the ground 24, so a piece 6 wide goes up to 24 - 6 + 4 = 22, four
    // past its last flush place at 18.
    const int lastX = ground.width() - width() + OVERHANG, lastY = ground.height() - ownHeight + OVERHANG;
    std::size_t best = 0;
    for (int dx = 0; dx <= lastX; ++dx) {
        // Shifted once for each dx; the vertical move is done by reading the ground at y + dy.
        const Silhouette shifted = moved(dx, 0);
        for (int dy = 0; dy <= lastY; ++dy) {
            std::size_t hidden = 0;
            for (int y = 0; y < ownHeight; ++y)
                hidden += (shifted.rows[y] & ground.row(y + dy)).count();
            best = std::max(best, hidden);
        }
    }
    return static_cast<double>(best) / area();
}

} // namespace support
