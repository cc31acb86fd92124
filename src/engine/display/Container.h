#pragma once

#include "engine/display/Node.h"

#include <memory>
#include <vector>

namespace engine {

/// A node made of other nodes, drawn in the order they were added.
class Container : public Node {
public:
    ~Container() override;

    /// While false, it takes the touches that would begin on its children, and still shields what is under
    /// it.
    bool touchesReachChildren = true;

    /// Makes a child on top of the others. The container owns it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T, class... Args>
    T& addAt(Point place, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.moveTo(place);
        return child;
    }
    /// The child's pivot is its centre.
    template <class T, class... Args>
    T& addCentered(Point place, Args&&... args) {
        T& child = addAt<T>(place, std::forward<Args>(args)...);
        child.centerPivot();
        return child;
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& added = *child;
        insert({&added, std::move(child)}, children.size());
        return added;
    }

    /// Moves an existing node here. One that a container owned is owned by this one from now on; any other,
    /// such as a piece of a pool, is borrowed.
    void addChild(Node& node) { addChildAt(node, children.size()); }
    void addChildAt(Node& node, std::size_t index);
    void removeChildren();

    /// Bottom first. A copy, so the tree may change while it is walked.
    std::vector<Node*> childList() const;
    Rect localBounds() const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override;
    Node* hitTestLocal(Point local) override;

private:
    friend class Node;
    friend class Runtime;

    struct Child {
        Node* node;
        std::unique_ptr<Node> owned; // null for a borrowed node
    };

    void insert(Child child, std::size_t index);
    std::unique_ptr<Node> release(Node& node);
    void remove(Node& node);
    void enterStage() override;
    void leaveStage() override;
    void passStageOn();
    /// Frees the owned children and lets go of the others, telling nobody.
    void dropChildren();

    std::vector<Child> children;
};

} // namespace engine
