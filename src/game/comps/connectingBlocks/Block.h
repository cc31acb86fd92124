#pragma once

#include "engine/display/Container.h"
#include "engine/display/MovieClip.h"
#include "game/Namespace.h"

#include <array>

namespace zentavio::connectingBlocks {

/// A figure's frames, and the colour of its path.
struct Item {
    const char* frames;
    Color color;
};
inline constexpr Item ItemBrown{"brown", 0xB67F29}, ItemCyan{"cyan", 0x22D6FF}, ItemPink{"pink", 0xF73CFF},
    ItemYellow{"yellow", 0xFEFE21}, ItemBlack{"white", 0xF7F7F7};
inline constexpr std::array ITEM_COLORS_ARR{ItemBrown, ItemCyan, ItemPink, ItemYellow, ItemBlack};

/// One cell of the board: a piece of path, and perhaps a figure.
class Block : public Container {
public:
    static constexpr float BLOCK_WH = 128, BLOCK_HALF = 64;

    Block();

    void reset();
    void setItemColor(const Item& item);
    bool hasItem() const { return static_cast<bool>(figure); }
    void showEdge(const std::string& piece, Color color);
    void hideEdge() { showEdge("n", WHITE); }
    /// Only a figure can be highlighted.
    void enableHighlight(bool enable);
    Rect localBounds() const override { return {0, 0, BLOCK_WH, BLOCK_WH}; }

private:
    Node* hitTestLocal(Point local) override { return hitAsWhole(local); } // a touch outlasts a figure

    Image& edge = add<Image>();
    MovieClip* glow;
    Ref<MovieClip> figure;
};

} // namespace zentavio::connectingBlocks
