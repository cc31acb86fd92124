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
inline constexpr std::array ITEM_COLORS_ARR{Item{"brown", 0xB67F29}, Item{"cyan", 0x22D6FF},
                                            Item{"pink", 0xF73CFF}, Item{"yellow", 0xFEFE21},
                                            Item{"white", 0xF7F7F7}};

/// One cell of the board: a piece of path, and perhaps a figure.
class Block : public Container {
public:
    static constexpr float BLOCK_WH = 128, BLOCK_HALF = 64;

    Block();

    void reset();
    void setItem(const Item& item);
    void showEdge(const std::string& piece, Color color);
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
