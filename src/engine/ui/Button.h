#pragma once

#include "engine/display/Container.h"

namespace engine {

/// The behaviour of a button. Its children are its look, which a subclass keeps up to date in `refresh`.
class Button : public Container {
public:
    explicit Button(Size size);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    /// A finger is on it.
    bool isDown() const { return down; }
    Rect localBounds() const override { return Rect::of(size); }

    Size size;
    /// A touch began and ended on the enabled button.
    Signal<> triggered;

protected:
    virtual void refresh() {}
    virtual void trigger() { triggered.send(); }
    Node* hitTestLocal(Point local) override { return hitAsWhole(local); }
    void onAddedToStage() override { refresh(); }

private:
    void onTouch(const Touch& touch);
    bool reaches(Point onStage) const;

    bool enabled = true;
    bool down = false;
    std::optional<Rect> pressedArea; // on the stage, while a touch lasts
};

/// A button that a tap selects and deselects; with icons for its states, a check box.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return selected; }
    void setSelected(bool isSelected);

    /// By a tap or by `setSelected`.
    Signal<> change;

protected:
    void trigger() override;

private:
    friend class ToggleGroup;

    bool selected = false;
    bool isRadio = false;
};

/// Makes radio buttons of toggles: exactly one is selected, at first the first.
class ToggleGroup : public Owner {
public:
    void addItem(ToggleButton& item);
    int selectedIndex() const { return selected; }

    Signal<> change;

private:
    void onSelected(int index);

    std::vector<Ref<ToggleButton>> items;
    int selected = 0;
};

} // namespace engine
