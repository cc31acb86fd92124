/*
 * Builds a dialog from plain shapes and text. The constructor stacks title, message, table and
 * buttons on the card, with `top` as the running height, and only then sizes the sheet behind
 * them. A tap on a button leads to `answer`, which takes the view off its parent and passes on the
 * button's index.
 */
#include "engine/ui/DialogView.h"

#include "engine/display/Shapes.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float MARGIN = 36;
constexpr float WIDTH = 480; // inside the margins
constexpr float GAP = 14;
constexpr float ROW_HEIGHT = 62;
constexpr Color INK = 0x24292F;
constexpr Color ACCENT = 0x1769B0;
constexpr Color FAINT = 0xE6EBF1;

class DialogButton : public Button {
public:
    DialogButton(Size size, const std::string& label) : Button(size) {
        addAt<RoundedRect>(size.center(), size, 14, FAINT);
        addAt<TextField>({GAP / 2, 0}, Size{size.width - GAP, size.height}, label,
                         TextStyle{.size = 26, .color = ACCENT, .bold = true});
    }

private:
    void refresh() override { brightness = isDown() ? -0.1F : 0; }
};

} // namespace

DialogView::DialogView(platform::Dialog shown, Size stageSize) : dialog(std::move(shown)) {
    // The card is a child already, made by its member initializer, so the shade goes in at index 0
    // to lie beneath it.
    addChildAt(add<Quad>(stageSize, BLACK, 0.55F), 0);
    addParagraph(dialog.title, 32, true);
    addParagraph(dialog.message, 25, false);
    addTable();
    addButtons();

    const Size content{WIDTH, top};
    const Size sheet{WIDTH + 2 * MARGIN, top + 2 * MARGIN};
    // Added last because its height depends on `top`, but at index 0 so that it lies behind the
    // content.
    card.addChildAt(card.addAt<RoundedRect>(content.center(), sheet, 22, WHITE), 0);
    // The card's origin is the content's top left corner, not the sheet's. On a stage of 640 by
    // 1136 with `top` at 300, the card goes to (80, 418) and the sheet begins 36 further out.
    card.moveTo(stageSize.center() - content.center());
}

void DialogView::addParagraph(const std::string& text, float fontSize, bool isBold) {
    if (text.empty())
        return;
    const TextStyle style{
        .size = fontSize, .color = INK, .bold = isBold, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
    // The 400 is only the room given to the text; `top` moves by the height it really takes. Text
    // 60 high moves it by 88.
    top += card.addAt<TextField>({0, top}, Size{WIDTH, 400}, text, style).layout().size.height + 2 * GAP;
}

void DialogView::addTable() {
    const Size half{WIDTH / 2, ROW_HEIGHT};
    for (const auto& [label, value] : dialog.table) {
        card.addAt<Quad>({0, top}, Size{WIDTH, 2}, FAINT);
        card.addAt<TextField>({0, top}, half, label,
                              TextStyle{.size = 26, .color = INK, .hAlign = HAlign::Left});
        card.addAt<TextField>({half.width, top}, half, value,
                              TextStyle{.size = 28, .color = ACCENT, .bold = true, .hAlign = HAlign::Right});
        top += ROW_HEIGHT;
    }
    top += GAP;
}

void DialogView::addButtons() {
    const int count = static_cast<int>(dialog.buttons.size());
    // Shares the width so that buttons and gaps fill it exactly: two buttons get 494 / 2 - 14 =
    // 233 each, and 233 + 14 + 233 = 480. The lower bound of 1 avoids a division by zero when
    // there are no buttons.
    const Size size{(WIDTH + GAP) / static_cast<float>(std::max(count, 1)) - GAP, 72};
    for (int i = 0; i < count; ++i) {
        const Point place{static_cast<float>(i) * (size.width + GAP), top};
        card.addAt<DialogButton>(place, size, dialog.buttons[i]).triggered.connect(*this, [this, i] {
            answer(i);
        });
    }
    top += size.height;
}

void DialogView::answer(int button) {
    removeFromParent();
    if (dialog.onAnswer)
        dialog.onAnswer(button);
}

} // namespace engine
