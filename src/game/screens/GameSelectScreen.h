#pragma once

#include "game/comps/common/menus/GameListItemRenderer.h"
#include "game/comps/common/menus/InstructionFrame.h"
#include "game/screens/MenuScreen.h"

namespace zentavio {

/// The three games of a field, with the instructions of the selected one, to start or to unlock.
class GameSelectScreen : public MenuScreen {
public:
    GameSelectScreen();

private:
    void addButtons();
    void buildList();
    void select(std::size_t index);
    void showSelection();
    void askToUnlock();
    void unlock();
    GameSelectVO& selected() { return items[sltListIndex]; }

    std::vector<GameSelectVO> items;
    std::size_t sltListIndex = 0;
    std::vector<GameListItemRenderer*> renderers;
    Ref<Node> list;
    InstructionFrame* instructions;
    Button* okButton = nullptr;
    Button* unlockButton = nullptr;
};

} // namespace zentavio
