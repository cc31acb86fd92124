#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>

namespace support {

/// The shape of a picture, or of several laid together, on a coarse grid.
class Silhouette {
public:
    static constexpr int CELL = 4;   // pixels
    static constexpr int SIDE = 128; // cells

    using PixelTest = bool (*)(const std::uint8_t* rgba);
    static bool isOpaque(const std::uint8_t* rgba) { return rgba[3] > 127; }

    /// Of the baked pictures of a game whose names begin with `prefix`, each with its corner at the origin.
    static std::map<std::string, Silhouette> load(const std::string& game, const std::string& prefix,
                                                  PixelTest isInShape = isOpaque);

    /// In pixels.
    bool covers(int x, int y) const { return row(y / CELL)[x / CELL]; }

    /// To the right and down, in cells.
    Silhouette moved(int dx, int dy) const;
    Silhouette operator|(const Silhouette& other) const;

    // In cells; the first two from the origin.
    int width() const;
    int height() const;
    int area() const { return overlap(*this); }
    int overlap(const Silhouette& other) const;

    /// The part of its outline, 0 to 1, that can still be seen when it is joined to `others`.
    double outlineShownBeside(const Silhouette& others) const;
    /// The greatest part of it, 0 to 1, that can be hidden anywhere in `figure`.
    double bestFitIn(const Silhouette& figure) const;

private:
    using Row = std::bitset<SIDE>;

    Row row(int y) const { return y >= 0 && y < SIDE ? rows[y] : Row{}; }
    /// The cells that have an empty neighbour.
    Silhouette outline() const;

    std::array<Row, SIDE> rows;
};

} // namespace support
