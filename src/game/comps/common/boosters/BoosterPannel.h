#pragma once

#include "game/comps/common/boosters/BoosterItemToggleBase.h"
#include "game/models/BoosterVO.h"

namespace zentavio {

class BoosterSelectScreen;

/// The three boosters to arm, and the way to the lottery.
class BoosterPannel : public Container {
public:
    static constexpr float ITEM_GAP = 12;

    /// Purchases are paid through `owner`.
    BoosterPannel(const std::string& gameID, BoosterSelectScreen& owner);

    std::vector<BoosterVO> armedBoosters() const;

private:
    struct Kind;
    static std::vector<Kind> kinds();

    void addLotteryButton();
    void onChange(BoosterItemToggleBase& tile, const Kind& kind);
    void offerPurchase(BoosterItemToggleBase& tile, const std::string& toBuyBoosterName);

    BoosterSelectScreen& owner;
    std::vector<BoosterItemToggleBase*> itemsArr;
    class BoosterInstructionSP* description;
};

} // namespace zentavio
