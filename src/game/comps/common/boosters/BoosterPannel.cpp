/*
 * Lets the player arm boosters for the coming game. Each tile reports its changes to onChange,
 * which shows the description and, when a booster without stock is selected, opens the purchase
 * panel. A purchase raises the stock here and is charged through the owner, while a lottery win
 * arrives already credited and is only shown. The selection lives in the tiles, and armedBoosters
 * reads it from them on request.
 */
#include "game/comps/common/boosters/BoosterPannel.h"

#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/comps/common/boosters/BoosterLotteryPanel.h"
#include "game/comps/common/boosters/BoosterPurchasePanel.h"
#include "game/screens/BoosterSelectScreen.h"

namespace zentavio {

/// The box that says what the armed booster does.
class BoosterInstructionSP : public Container {
public:
    // Starts with the text for no selection, which stands until the first setMessage.
    BoosterInstructionSP() {
        touchable = false;
        add<Scale9Image>(sharedTexture("boosterFrame3"), Rect{25, 25, 10, 10}, Size{480, 93});
        addCentered<Image>({40, 46}, sharedTexture("boosterBalloon")).alpha = 0.4F;
        text = &addAt<TextField>(
            {74, 0}, Size{400, 93}, localized("장착된 부스터가 없습니다.", "No boosters selected."),
            TextStyle{.font = Config::defaultFontFamily, .size = 22, .color = WHITE, .hAlign = HAlign::Left});
    }

    void setMessage(const std::string& msg) { text->setText(msg); }

private:
    TextField* text;
};

// What the panel needs to know about a booster: stock key, effect ratio, name in the purchase
// question and explanation.
struct BoosterPannel::Kind {
    const char* name;
    double ratio;
    std::string toBuyBoosterName, description;
};

// The ratios must agree with the texts beside them: 60 s times 1.25 is 75 s, and 3 s times 1.5 is
// 4.5 s.
std::vector<BoosterPannel::Kind> BoosterPannel::kinds() {
    return {{BOOSTER_TIME, 1.25, localized("타임 부스터", "TIME BOOSTER"),
             localized("게임 제한시간이 15초 증가합니다.\n(60초 --> 75초)",
                       "Boost time limitation.\n(60sec --> 75sec)")},
            {BOOSTER_COMBO, 1.5, localized("콤보 부스터", "COMBO BOOSTER"),
             localized("콤보 유지시간이 1.5배 증가합니다.\n(예: 3초 --> 4.5초)",
                       "Boost combo duration time to 1.5 times.\n(ex: 3sec --> 4.5sec)")},
            {BOOSTER_SCORE, 1.2, localized("스코어 부스터", "SCORE BOOSTER"),
             localized("획득한 점수가 1.2배로 늘어납니다.", "Boost earned scores to 1.2 times.")}};
}

BoosterPannel::BoosterPannel(const std::string& gameID, BoosterSelectScreen& owner) : owner(owner) {
    constexpr int PRINTED_PRICE = 120;
    // A tile is 148 wide, so the pitch is 160 and the tiles are centred at 130, 290 and 450.
    constexpr float PITCH = 148 + ITEM_GAP;
    add<Scale9Image>(sharedTexture("boosterFrame"), Rect{40, 40, 20, 20}, Size{580, 620});
    addAt<Scale9Image>({34, 34}, sharedTexture("icFrame"), Rect{7, 7, 6, 6}, Size{140, 140});
    addCentered<Image>({104, 106}, sharedTexture(gameID));
    addAt<Image>({186, 34}, localizedTexture("boosterCheer_"));
    addAt<Scale9Image>({30, 184}, sharedTexture("boosterFrame2"), Rect{30, 75, 60, 20}, Size{520, 400});
    addAt<Image>({50, 192}, localizedTexture("booster_"));
    // The tiles do not exist yet. That is fine because the lottery's handler reads itemsArr only
    // when its pop-up closes.
    addLotteryButton();

    Point place{290 - PITCH, 370};
    for (const Kind& kind : kinds()) {
        auto& tile = addCentered<BoosterItemToggleBase>(place, kind.name, PRINTED_PRICE, kind.ratio);
        // The kind is captured by copy, since the list it comes from is gone after the loop.
        tile.change.connect(*this, [this, &tile, kind] { onChange(tile, kind); });
        itemsArr.push_back(&tile);
        place.x += PITCH;
    }
    description = &addAt<BoosterInstructionSP>({50, 473});
}

void BoosterPannel::addLotteryButton() {
    auto& button =
        addAt<MultiLanguagePinkButton>({314, 194}, localized("부스터 뽑기", "Booster Lottery"), 220);
    button.setEnabled(BoosterLotteryPanel::isAvailable());
    // An empty name matches no tile, so a lottery closed without a win leaves the button enabled.
    // A win disables it at once.
    const auto onClosed = [this, &button](const std::string& booster) {
        for (BoosterItemToggleBase* tile : itemsArr)
            if (tile->name == booster) {
                button.setEnabled(false);
                // The lottery has raised the stock itself; this only refreshes the badge and plays
                // the bonus. The half second lets the pop-up go first.
                delayedCall(*tile, 0.5s, [tile] { tile->giveBonusBooster(); });
            }
    };
    button.triggered.connect(*this, [this, onClosed] {
        Main::sfxManager.playSound("plop");
        Main::showModal<BoosterLotteryPanel>().popupClosed.connect(*this, onClosed);
    });
}

void BoosterPannel::onChange(BoosterItemToggleBase& tile, const Kind& kind) {
    Main::sfxManager.playSound("cowbell");
    description->setMessage(tile.isSelected() ? kind.description : "");
    // Checked only for a selected tile, so the deselection that follows a cancelled offer does not
    // open another one.
    if (tile.isSelected() && Zentavio::userData.stockOf(kind.name) == 0)
        offerPurchase(tile, kind.toBuyBoosterName);
}

// The tile is already selected while the offer is open. Without a purchase it is deselected again,
// so a booster without stock does not stay armed.
void BoosterPannel::offerPurchase(BoosterItemToggleBase& tile, const std::string& toBuyBoosterName) {
    auto& panel = Main::showModal<BoosterPurchasePanel>(tile.name, toBuyBoosterName);
    panel.popupClosed.connect(*this, [this, &tile](const std::optional<BoosterVO>& pack) {
        if (!pack)
            return tile.setSelected(false);
        // The stock must rise before showBonusSP, which reads it for the badge. Five bought from
        // an empty stock show as 4, because the tile is armed.
        Zentavio::userData.stockOf(pack->name) += pack->qty;
        owner.updateCoins(-pack->price);
        tile.showBonusSP(pack->qty);
    });
}

// Only lists the selection; the stock is not reduced here.
std::vector<BoosterVO> BoosterPannel::armedBoosters() const {
    std::vector<BoosterVO> armed;
    for (const BoosterItemToggleBase* tile : itemsArr)
        if (tile->isSelected())
            armed.push_back({.name = tile->name, .isActive = true, .boostRatio = tile->boostRatio});
    return armed;
}

} // namespace zentavio
