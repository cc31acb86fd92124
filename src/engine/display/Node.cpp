/*
 * Places, draws and hit-tests a node in relation to its container. Drawing passes matrix, tint and
 * clip downwards, each node combining its own with what it is given. Hit-testing goes the other
 * way about, taking a point into the node's own coordinates through the inverse matrix. Both read
 * the public fields afresh each time, so changing a field needs no further call.
 */
#include "engine/display/Node.h"

#include "engine/display/Container.h"
#include "engine/display/DrawList.h"

#include <cmath>

namespace engine {

Node::~Node() {
    if (container)
        container->release(*this);
}

void Node::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

void Node::setPivot(Point pivot) {
    pivotX = pivot.x;
    pivotY = pivot.y;
}

// Scales, then rotates, then shifts so that the pivot lands on (x, y). With a scale of 2, no
// rotation, a pivot at 10 and x at 100, the pivot scales to 20, `tx` becomes 80, and 10 maps to
// 100.
Matrix Node::transform() const {
    if (freeTransform)
        return *freeTransform;
    const float cos = rotation == 0 ? 1 : std::cos(rotation);
    const float sin = rotation == 0 ? 0 : std::sin(rotation);
    Matrix matrix{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, 0, 0};
    const Point pivot = matrix.apply({pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix Node::toStage() const {
    // The right-hand matrix applies first: own coordinates to the parent's, then on up. A node
    // without a container counts as the stage itself.
    return container ? container->toStage() * transform() : transform();
}

Node* Node::parentNode() const {
    return container;
}

bool Node::isWithin(const Node& outer) const {
    return this == &outer || (container && container->isWithin(outer));
}

Node* Node::hitTest(Point point) {
    return hitTestInParent(container ? container->stageToLocal(point) : point);
}

Node* Node::hitTestInParent(Point inParent) {
    // `alpha` plays no part here, so a fully transparent node is not drawn but can still be
    // touched.
    if (!visible || !touchable)
        return nullptr;
    const Point local = transform().inverted().apply(inParent);
    return mask && !mask->contains(local) ? nullptr : hitTestLocal(local);
}

void Node::removeFromParent() {
    if (container)
        container->remove(*this);
}

void Node::bringToFront() {
    if (container)
        container->addChild(*this);
}

void Node::draw(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha <= 0)
        return;
    const float light = 1 + brightness;
    DrawState state = parentState;
    state.matrix = parentState.matrix * transform();
    state.tint = parentState.tint * Tint::of(tint) * Tint{light, light, light, std::min(alpha, 1.0F)};
    // The clip is an upright box in window pixels. For a rotated node it is the box around the
    // turned mask, so more may show than the exact test in `hitTestInParent` lets through.
    if (mask)
        state.clip = state.clip.intersection(state.matrix.boundsOf(*mask));
    if (!state.clip.isEmpty())
        paint(list, state);
}

void Node::enterStage() {
    // Set before the hook runs, so that `isOnStage` already holds the new answer there;
    // `leaveStage` keeps the same order and tells outside listeners last.
    onStage = true;
    onAddedToStage();
}

void Node::leaveStage() {
    onStage = false;
    onRemovedFromStage();
    removedFromStage.send();
}

} // namespace engine
