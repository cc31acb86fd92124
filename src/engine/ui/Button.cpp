/*
 * Turns touches into presses, and presses into selection. `onTouch` tracks the press and ends in
 * `trigger`, which a toggle extends to change its state; its `change` signal then lets the group
 * deselect the item chosen before.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace engine {

Button::Button(Size size) : size(size) {
    touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
}

// Forgetting the pressed area means that a touch under way cannot trigger the button, even if it
// is enabled again before the finger lifts.
void Button::setEnabled(bool isEnabled) {
    enabled = isEnabled;
    if (!enabled) {
        down = false;
        pressedArea.reset();
    }
    refresh();
}

bool Button::reaches(Point onStage) const {
    // A button that shrinks under the finger must not slip away from it.
    return pressedArea && (pressedArea->contains(onStage) || stageBounds().contains(onStage));
}

void Button::onTouch(const Touch& touch) {
    if (!enabled)
        return;
    if (touch.phase == TouchPhase::Began)
        pressedArea = stageBounds();
    const bool isInside = reaches(touch.position);
    if (touch.isOver())
        pressedArea.reset();
    down = isInside && !touch.isOver();
    refresh();
    // Comes last, so listeners find the button already released and redrawn.
    if (isInside && touch.phase == TouchPhase::Ended)
        trigger();
}

void ToggleButton::setSelected(bool isSelected) {
    if (std::exchange(selected, isSelected) == isSelected)
        return;
    refresh();
    change.send();
}

void ToggleButton::trigger() {
    Button::trigger();
    setSelected(isRadio || !selected);
}

void ToggleGroup::addItem(ToggleButton& item) {
    const int index = static_cast<int>(items.size());
    items.emplace_back(item);
    item.isRadio = true;
    // Set before the listener is connected, so adding an item does not signal the group.
    item.setSelected(index == selected);
    item.change.connect(*this, [this, index] {
        if (items[index]->isSelected())
            onSelected(index);
        else if (index == selected)
            items.front()->setSelected(true);
    });
}

void ToggleGroup::onSelected(int index) {
    // `selected` moves on first; otherwise the listener of the previous item would take its
    // deselection for an empty group and select the first.
    const int previous = std::exchange(selected, index);
    if (previous == index)
        return;
    items[previous]->setSelected(false);
    change.send();
}

} // namespace engine
