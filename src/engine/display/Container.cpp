/*
 * Keeps an ordered list of owned and borrowed children, and passes drawing, touches and stage
 * changes on to them. A move is a `release` followed by an `insert`; a removal is a `release`,
 * then leaving the stage, then freeing. The list and the back pointers are brought up to date
 * before a node hears of a stage change, because its handlers may alter the tree.
 */
#include "engine/display/Container.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace engine {

Container::~Container() {
    dropChildren();
}

void Container::dropChildren() {
    // Borrowed nodes can outlive this container and must not keep a pointer to it.
    for (const Child& child : children)
        child.node->container = nullptr;
    children.clear();
}

void Container::insert(Child child, std::size_t index) {
    Node& node = *child.node;
    node.container = this;
    if (child.owned)
        node.endWith(*this);
    // The limit matters when a child is moved to the top of its own container: the index was taken
    // before `release` shortened the list.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children.size()));
    children.insert(children.begin() + place, std::move(child));
    // A node that moves between two containers on stage hears nothing.
    if (node.onStage != onStage)
        onStage ? node.enterStage() : node.leaveStage();
}

std::unique_ptr<Node> Container::release(Node& node) {
    // The node must be a child of this container, as the result of the search is used unchecked.
    const auto child = std::ranges::find(children, &node, &Child::node);
    std::unique_ptr<Node> owned = std::move(child->owned);
    children.erase(child);
    node.container = nullptr;
    return owned;
}

void Container::remove(Node& node) {
    std::unique_ptr<Node> owned = release(node);
    if (node.onStage)
        node.leaveStage();
    if (owned) {
        // Ending the lifetime at once silences the node's timers and listeners, though the object
        // itself is handed over to be freed later.
        owned->lifetime().end();
        runtime().freeLater(std::move(owned));
    }
}

void Container::addChildAt(Node& node, std::size_t index) {
    // The index counts after the release: moving the first of three children to 2 puts it on top.
    insert({&node, node.container ? node.container->release(node) : nullptr}, index);
}

void Container::removeChildren() {
    while (!children.empty())
        remove(*children.back().node);
}

std::vector<Node*> Container::childList() const {
    std::vector<Node*> nodes(children.size());
    std::ranges::transform(children, nodes.begin(), &Child::node);
    return nodes;
}

Rect Container::localBounds() const {
    // Starting from an empty box instead would always stretch the bounds to the origin.
    std::optional<Rect> all;
    for (const Child& child : children)
        all = all ? all->united(child.node->bounds()) : child.node->bounds();
    return all.value_or(Rect{});
}

void Container::paint(DrawList& list, const DrawState& state) const {
    for (const Child& child : children)
        child.node->draw(list, state);
}

Node* Container::hitTestLocal(Point local) {
    // From the top down, so the child drawn last gets the touch.
    for (std::size_t i = children.size(); i-- > 0;)
        if (Node* hit = children[i].node->hitTestInParent(local))
            return touchesReachChildren ? hit : this;
    return nullptr;
}

void Container::enterStage() {
    Node::enterStage();
    passStageOn();
}

void Container::leaveStage() {
    Node::leaveStage();
    passStageOn();
}

void Container::passStageOn() {
    // A handler may add, remove or free any child, so look afresh each time.
    const auto isBehind = [this](const Child& child) { return child.node->onStage != onStage; };
    for (auto child = std::ranges::find_if(children, isBehind); child != children.end();
         child = std::ranges::find_if(children, isBehind))
        onStage ? child->node->enterStage() : child->node->leaveStage();
}

} // namespace engine
