#pragma once

#include "engine/display/Container.h"
#include "engine/display/MovieClip.h"
#include "engine/input/SwipeRecognizer.h"
#include "game/comps/foodPang/Board.h"

namespace zentavio::foodPang {

class Gem;
/// A swipe's direction, or none when a touch begins.
using GemSignal = Signal<std::optional<Cell>, Gem&>;

/// A pooled piece of the board: a dessert or an item. Give it its kind before it is added to the stage.
class Gem : public Container {
public:
    explicit Gem(GemSignal& gemSignal);

    /// Uniform among the first `kinds` plain kinds.
    static int makeRandom(int kinds);

    /// Takes the look of its kind.
    void refresh();
    void activate() { shade.visible = true; }
    void deActivate() { shade.visible = false; }
    void showHideHint(bool isOn);

    Rect localBounds() const override { return {0, 0, GEM_WH, GEM_WH}; }

    int gemType = 0;
    Cell cell;
    bool hasBonusItem = false; // an item that has not fired

private:
    Node* hitTestLocal(Point local) override { return hitAsWhole(local); } // the hint overhangs
    void onAddedToStage() override { refresh(); }
    void onRemovedFromStage() override;
    void onSwipe(Point offset);

    GemSignal& gemSignal;
    std::vector<Texture> desserts;
    Image& dessert;
    MovieClip& hint;
    Node& shade;
    Image& itemBg;
    NamedClip& item;
    SwipeRecognizer swipes{*this};
};

} // namespace zentavio::foodPang
