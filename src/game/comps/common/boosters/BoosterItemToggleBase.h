#pragma once

#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "game/Namespace.h"

namespace zentavio {

/// A booster's tile. Selected means armed for the coming game.
class BoosterItemToggleBase : public ToggleButton {
public:
    BoosterItemToggleBase(const std::string& booster, int coins, double boostRatio);

    /// The stock, less the one that is armed.
    int boostersTotal() const;
    /// Shows boosters that have been added to the stock.
    void showBonusSP(int count);
    /// Shows the one that the lottery has added.
    void giveBonusBooster() { showBonusSP(1); }

    const double boostRatio;

private:
    void refresh() override;
    void changeIconColor();
    void upDateBadge();

    Node* icon;
    Node* checkMark;
    TextField* badge;
};

} // namespace zentavio
