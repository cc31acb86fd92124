/*
 * Lets the player choose a training field from a ring of buttons. A tap stores the field's name in
 * Config::sltField and leaves with FIELD_SELECTED after the bounce; GameSelectScreen builds its
 * list from that name. A player without a finished brain test also gets a button that leads to the
 * test instead.
 */
#include "game/screens/FieldSelectScreen.h"

#include "game/Language.h"
#include "game/comps/common/Frames.h"
#include "game/comps/common/MenuClips.h"
#include "game/comps/common/menus/FieldRing.h"
#include "game/comps/common/menus/SpeechBubble.h"

namespace zentavio {
namespace {

/// Invites a player who has never finished a brain test.
struct TestBrainButton : SkinnedButton {
    TestBrainButton() : SkinnedButton(std::make_unique<Scale9ImageBrown>(), {170, 90}) {
        addAt<TextField>(
            {0, -3}, size, localized("두뇌진단을\n받아보세요", "Evaluate\nyour brain"),
            TextStyle{
                .font = Config::defaultFontFamily, .color = 0xFFFF00, .bold = true, .outline = 0x5A2C08});
    }
};

} // namespace

FieldSelectScreen::FieldSelectScreen() : MenuScreen(HardwareBack::Everywhere) {
    addAt<SpeechBubble>({10, 150}).say(
        {localized("단련시키고 싶은 분야를 선택하세요.", "Select a field that you wish to train.")});
    auto& guide = addCentered<CharactorTrainingMC>({568, 290});
    guide.setScale(0.8F);
    guide.play();

    auto& ring = addAt<FieldRing>({320, 740});
    ring.chart.show(false);
    for (FieldSelectButton* button : ring.buttons)
        button->triggered.connect(*this, [this, button] {
            // Stored before the screen leaves, so that the name is in place when FIELD_SELECTED
            // arrives.
            Config::sltField = button->fieldName;
            leaveAfterBounce(*button, FIELD_SELECTED);
        });
    // The invitation sits at the ring's own position and goes away once a test run has been
    // counted.
    if (Zentavio::userData.testRunCnt == 0) {
        auto& invitation = addCentered<TestBrainButton>(ring.position());
        invitation.triggered.connect(
            *this, [this, &invitation] { leaveAfterBounce(invitation, GameEvent::SHOW_TEST_MAIN); });
    }
    keepMenuMusic();
}

} // namespace zentavio
