#pragma once

#include "engine/display/Container.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shapes.h"
#include "game/Namespace.h"

namespace zentavio {

/// The dotted cream ground of the whole stage.
class Backdrop : public Container {
public:
    static constexpr Color DEFALT_BG_COLOR = 0xFFFBD3;

    Backdrop();

    Quad& bgQuad;

protected:
    Image& pattern;
};

/// A game's ground, which turns dark, starry and fiery in fever.
class Background : public Backdrop {
public:
    Background();

    void showFever();
    void hideFever();
    /// The game's own picture, above the pattern and under the flames.
    void addBgImage(const Texture& picture, float scale = 2);

private:
    Color feverColor;
    MovieClip& flames;
    Ref<Node> stars;
};

} // namespace zentavio
