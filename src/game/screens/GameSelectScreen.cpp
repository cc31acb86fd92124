/*
 * Lists the games of the chosen field and lets the player start or unlock the selected one. The
 * items are built from the catalogue and the saved records, and sltListIndex points to the
 * selected item. That index drives the instructions, the highlight in the list, and whether OK is
 * enabled or UNLOCK is shown. Unlocking adds a record to both the item and the user data, pays the
 * price, and rebuilds the list with the selection unchanged.
 */
#include "game/screens/GameSelectScreen.h"

#include "engine/ui/HorizontalList.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MenuClips.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/NoticeBase.h"
#include "game/controls/MultiLanguageBlueButton.h"
#include "game/gameDatas/UserDataParser.h"
#include "game/utils/AnimEffects.h"

namespace zentavio {
namespace {

struct UnlockButton : SkinnedButton {
    explicit UnlockButton(const std::string& label)
        : SkinnedButton(std::make_unique<Scale9Image>(sharedTexture("btnBlank"), Rect{15, 15, 151, 40}),
                        {180, 95}) {
        addAt<TextField>({10, 8}, Size{160, 36}, label, TextStyle{.font = "Basic", .size = 30, .bold = true});
        addAt<Image>({32, 42}, sharedTexture("coin")).setScale(0.8F);
        addAt<TextField>({82, 48}, Size{80, 32}, Config::nfEN(Config::PRICE),
                         TextStyle{.font = "Doris", .hAlign = HAlign::Left});
    }
};

} // namespace

GameSelectScreen::GameSelectScreen() : MenuScreen(HardwareBack::AndroidOnly) {
    const Catalogue::Field& field =
        Config::instructionXML.field(Zentavio::userData.language, Config::sltField);
    // A game without a saved record gets an empty miniGameVO, which marks it as locked throughout
    // this screen.
    for (const Catalogue::Game& game : field.games)
        items.emplace_back(game, UserDataParser::retrieveMiniGameVO(field.id, game.id));

    addAt<TextField>({28, 124}, Size{480, 36}, "▶" + field.name,
                     TextStyle{.font = Config::defaultFontFamily,
                               .size = 32,
                               .color = Config::COLOR_BROWN,
                               .bold = true,
                               .hAlign = HAlign::Left});
    // The message ends above the place of the UNLOCK button.
    instructions = &addAt<InstructionFrame>(
        {14, 166}, InstructionFrame::Layout{{490, 416}, 0.85F, {256, 84, 207, 208}, HAlign::Center});
    addCentered<CharactorTrainingMC>({560, 486}).play();
    addAt<Image>({0, 596}, sharedTexture("listBg")).touchable = false;
    addButtons();
    buildList();
    // Comes last because it uses the instruction frame, both buttons and the renderers. The field
    // must have at least one game, as item 0 is read without a check.
    select(0);
}

void GameSelectScreen::addButtons() {
    okButton = &addCentered<MultiLanguageBlueButton>({320, 980}, localized("확인", "O.K"));
    okButton->triggered.connect(*this, [this] {
        // The choice is passed on through Config and must be complete before the screen leaves. OK
        // is enabled only for an item with a record, so sltMiniGameVO is not empty here.
        Config::sltGameSelectVO = selected();
        Config::sltMiniGameVO = selected().miniGameVO;
        Config::sltGame = selected().miniGameID;
        leaveAfterBounce(*okButton, GameEvent::MINI_GAME_SELECTED);
    });
    unlockButton = &addCentered<UnlockButton>({350, 510}, localized("잠금해제", "UNLOCK"));
    unlockButton->triggered.connect(*this, [this] { askToUnlock(); });
}

void GameSelectScreen::buildList() {
    // Empty on the first call from the constructor; after an unlock, the old row has to go before
    // its replacement is added.
    if (list)
        list->removeFromParent();
    // The pointers belong to the row just removed and must not be used again.
    renderers.clear();
    auto& row = addAt<HorizontalList>({31, 620}, Size{580, 280}, 196);
    for (std::size_t index = 0; index < items.size(); ++index) {
        renderers.push_back(&row.addItem<GameListItemRenderer>(items[index]));
        // The index is captured by value, since the loop variable changes. A tap on the game
        // already selected does nothing.
        renderers.back()->tapped.connect(*this, [this, index] {
            if (index != sltListIndex)
                select(index);
        });
    }
    list = row;
}

void GameSelectScreen::select(std::size_t index) {
    sltListIndex = index;
    instructions->show(selected().miniGameID, selected().title, selected().message, selected().fps);
    showSelection();
}

// Kept apart from select() so that unlock() can refresh the highlight and the buttons without
// reloading the instructions.
void GameSelectScreen::showSelection() {
    for (GameListItemRenderer* renderer : renderers)
        renderer->setSelected(renderer == renderers[sltListIndex]);
    okButton->setEnabled(selected().miniGameVO.has_value());
    unlockButton->visible = !okButton->isEnabled();
}

void GameSelectScreen::askToUnlock() {
    Main::sfxManager.playSound("cowbell");
    // A balance equal to the price is enough.
    if (Zentavio::userData.coins < Config::PRICE)
        return showNotEnoughCoins();
    const std::string title = '"' + selected().title + '"';
    auto& notice = Main::showModal<NoticeBase>(
        Size{580, 550}, false, localized("게임 잠금해제", "UNLOCK"),
        localized(title + "을 잠금해제 하시겠습니까?\n코인 1,000개가 차감됩니다.",
                  "Would you like to unlock  " + title + " game?\n1,000 coins will be deducted."),
        localized("잠금해제", "UNLOCK"), localized("취소", "CANCEL"));
    AnimEffects::popIn(notice, 0.8F, 0.5s);
    // Any answer other than CONFIRMED leaves the game locked and the coins untouched.
    notice.signal.connect(*this, [this](std::string_view answer) {
        if (answer == GameEvent::CONFIRMED)
            unlock();
    });
}

void GameSelectScreen::unlock() {
    // isLocked has to be cleared explicitly because a new record is locked by default; the score
    // and the stars start at 0.
    const MiniGameVO record{.isLocked = false, .id = selected().miniGameID};
    selected().miniGameVO = record;
    // Must precede updateCoin(), which does the saving.
    Zentavio::userData.gamesOf(Config::sltField).push_back(record);
    topArea->updateCoin(-Config::PRICE); // one save holds both the game and its price
    buildList();
    showSelection();
}

} // namespace zentavio
