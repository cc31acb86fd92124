#pragma once

#include "engine/input/SwipeRecognizer.h"
#include "engine/ui/Button.h"
#include "game/Namespace.h"
#include "game/models/GameSelectVO.h"

namespace zentavio {

/// One game of the list: its name and picture, and its stars or its price.
class GameListItemRenderer : public Container {
public:
    explicit GameListItemRenderer(const GameSelectVO& item);

    void setSelected(bool isSelected) { bgToggleBtn->setSelected(isSelected); }

    /// A touch that was no swipe.
    Signal<> tapped;

private:
    ToggleButton* bgToggleBtn;
    SwipeRecognizer swipes{*this};
};

} // namespace zentavio
