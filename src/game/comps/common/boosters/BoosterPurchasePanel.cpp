/*
 * Offers three pack sizes of one booster and asks for confirmation before selling. A tap on a pack
 * leads to offer(), which checks the player's coins and opens a question; only a confirmed answer
 * closes the panel with that pack. The cross closes it with an empty result. Neither coins nor
 * stock change here: the listener of popupClosed has to book both.
 */
#include "game/comps/common/boosters/BoosterPurchasePanel.h"

#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/controls/PictureButtons.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

// The price in coins already includes the discount, which only selects the badge picture.
struct Pack {
    int qty, coins, discount;
};
// At 150 coins each, five cost 750, less 10 percent 675; ten cost 1500, less 20 percent 1200. A
// changed price needs its discount changed with it.
constexpr std::array PACKS{Pack{1, 150, 0}, Pack{5, 675, 10}, Pack{10, 1200, 20}};
constexpr float PACK_PITCH = 130 + 13;

struct BoosterItemButton : PictureButton {
    explicit BoosterItemButton(const Pack& pack) : PictureButton(sharedTexture("frame042")) {
        addCentered<TextField>(
            {65, 46}, Size{110, 36}, "+ " + std::to_string(pack.qty),
            TextStyle{.font = "Doris", .size = 32, .color = 0xFFFF00, .outline = 0x1769B0});
        addCentered<TextField>({80, 91}, Size{66, 28}, Config::nfEN(pack.coins),
                               TextStyle{.font = "Doris", .color = WHITE});
        // Without a discount there is no badge; otherwise the number completes the picture's name,
        // such as "ic10".
        if (pack.discount != 0)
            addCentered<Image>({88, 2}, sharedTexture("ic" + std::to_string(pack.discount)));
    }
};

} // namespace

BoosterPurchasePanel::BoosterPurchasePanel(const std::string& boosterName, std::string toBuyBoosterName)
    : toBuyBoosterName(std::move(toBuyBoosterName)) {
    const float width = add<Image>(sharedTexture("noticeFrame")).width();
    const float middle = width / 2;
    addCentered<Image>({middle, 8}, localizedTexture("boosterPurchase_"));
    addCentered<Image>({middle, 160}, sharedTexture("frame04"));
    addCentered<Image>({middle, 156}, sharedTexture(boosterName));
    addCentered<TextField>({middle, 274}, Size{490, 32},
                           localized("구매하실 부스터의 수량을 선택하세요.", "Please select Qty of booster."),
                           TextStyle{.font = Config::defaultFontFamily, .color = Config::COLOR_BROWN});
    // Three packs are laid out around the middle: one pitch of 143 to the left, the middle itself
    // and one pitch to the right.
    Point place{middle - PACK_PITCH, 400};
    for (const Pack& pack : PACKS) {
        // The name is copied because the parameter ends with the constructor. The pack may be held
        // by reference, as PACKS lives as long as the program.
        addCentered<BoosterItemButton>(place, pack).triggered.connect(*this, [this, boosterName, &pack] {
            offer({boosterName, pack.qty, pack.coins});
        });
        place.x += PACK_PITCH;
    }
    auto& cross = addCentered<CloseXButton>({width - 40, 24});
    cross.triggered.connect(*this,
                            [this, &cross] { AnimEffects::bounceThen(*this, cross, [this] { close({}); }); });
    Main::sfxManager.playSound("plop");
    AnimEffects::popIn(*this, 0.9F, 0.75s);
}

void BoosterPurchasePanel::offer(const BoosterVO& pack) {
    Main::sfxManager.playSound("cowbell");
    // A price equal to the balance is accepted. Too few coins end the offer here but leave the
    // panel open for a smaller pack.
    if (pack.price > Zentavio::userData.coins)
        return showNotEnoughCoins();
    const std::string quoted = '"' + toBuyBoosterName + '"';
    const std::string qty = std::to_string(pack.qty);
    const std::string price = std::to_string(pack.price);
    const std::string question =
        localized(quoted + " " + qty + "개를 구매하시겠습니까?\n코인 " + price + " 개가 차감됩니다.",
                  "Would you like to buy " + qty + " " + quoted + "?\n" + price + " coins will be deducted.");
    auto& panel = Main::showModal<MessagePanel>(question, localized("구매", "BUY"),
                                                localized("취소", "CANCEL"), true, 400);
    // The pack is copied, since the caller's temporary is gone when the answer comes. Any other
    // answer leaves the panel open.
    panel.popupClosed.connect(*this, [this, pack](std::string_view answer) {
        if (answer == GameEvent::CONFIRMED)
            close(pack);
    });
}

void BoosterPurchasePanel::close(const std::optional<BoosterVO>& pack) {
    // Listeners run while the panel is still in place; the removal comes after them.
    popupClosed.send(pack);
    removeFromParent();
}

} // namespace zentavio
