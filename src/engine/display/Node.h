#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Color.h"
#include "engine/input/Touch.h"

#include <optional>
#include <string>

namespace engine {

class Container;
class DrawList;
struct DrawState;

/// Something in the display tree.
class Node : public Owner {
public:
    virtual ~Node();

    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0; // radians, clockwise
    float pivotX = 0, pivotY = 0;
    std::optional<Matrix> freeTransform; // replaces all of the above

    float alpha = 1;
    Color tint = WHITE;
    float brightness = 0; // -1 (black) to 0 (unchanged)
    bool visible = true;
    bool touchable = true;
    std::optional<Rect> mask; // in the node's own coordinates; only what lies inside shows and is touched
    std::string name;

    /// Touches that began on this node or on one inside it.
    Signal<const Touch&> touched;
    Signal<> removedFromStage;

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    void setScale(float scale) { scaleX = scaleY = scale; }
    void setPivot(Point pivot);
    void centerPivot() { setPivot(localBounds().center()); }

    /// In the node's own coordinates.
    virtual Rect localBounds() const = 0;
    /// In its parent's coordinates, as are `width` and `height`.
    Rect bounds() const { return transform().boundsOf(localBounds()); }
    Rect stageBounds() const { return toStage().boundsOf(localBounds()); }
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }

    Point localToStage(Point local) const { return toStage().apply(local); }
    Point stageToLocal(Point onStage) const { return toStage().inverted().apply(onStage); }
    /// The topmost visible, touchable node under a point of the stage: this one, one inside it, or null.
    Node* hitTest(Point onStage);

    Container* parent() const { return container; }
    bool isOnStage() const { return onStage; }
    /// True for `outer` itself and all inside it.
    bool isWithin(const Node& outer) const;
    /// This node or the nearest one around it that is a `T`; null if there is none.
    template <class T>
    T* enclosing() {
        T* found = dynamic_cast<T*>(this);
        return found || !container ? found : parentNode()->enclosing<T>();
    }

    /// A node that its parent owns is then gone: all it owns ends at once, and its memory is freed at the end
    /// of the frame. A borrowed node is only taken out.
    void removeFromParent();
    void bringToFront();

    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    virtual void paint(DrawList& list, const DrawState& state) const = 0;
    virtual Node* hitTestLocal(Point local) { return hitAsWhole(local); }
    /// By its bounds alone, for a container whose children are only its look.
    Node* hitAsWhole(Point local) { return localBounds().contains(local) ? this : nullptr; }
    /// Both reach a container before its children.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    friend class Container;

    Matrix transform() const;
    Matrix toStage() const;
    Node* parentNode() const;
    Node* hitTestInParent(Point inParent);
    virtual void enterStage();
    virtual void leaveStage();

    Container* container = nullptr;
    bool onStage = false;
};

} // namespace engine
