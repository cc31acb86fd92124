/*
 * Lays a text out when it is first needed and paints it line by line inside the box. A null `font`
 * marks the layout as out of date; setting the text or the style makes it so, and layout() mends
 * it. Painting therefore asks for the layout before it uses `laidOut` or `font`.
 */
#include "engine/text/TextField.h"

#include "engine/Runtime.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr float BOLD_EMS = 0.018F, OUTLINE_EMS = 0.09F;

/// How much of the spare room goes before the text: none, half or all.
template <class Align>
float shareBefore(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

} // namespace

TextField::TextField(Size box, std::string text, TextStyle style)
    : box(box), content(std::move(text)), look(std::move(style)) {
    touchable = false;
}

void TextField::setText(std::string text) {
    content = std::move(text);
    font = nullptr;
}

void TextField::setStyle(TextStyle style) {
    look = std::move(style);
    font = nullptr;
}

const TextLayout& TextField::layout() const {
    if (!font) {
        font = runtime().fonts.find(look.font);
        // Without a font the layout has no lines, so paintLines() never reaches the null pointer,
        // and the next call looks for a font again.
        laidOut = font ? layOutText(decodeUtf8(content), *font, look.size, box) : TextLayout{};
    }
    return laidOut;
}

void TextField::paint(DrawList& list, const DrawState& state) const {
    const float weight = layout().fontSize * (look.bold ? BOLD_EMS : 0);
    // The outline goes first and wider, so that the text covers all but its rim. Adding `weight`
    // keeps that rim as wide for bold text.
    if (look.outline)
        paintLines(list, state, *look.outline, weight + laidOut.fontSize * OUTLINE_EMS);
    paintLines(list, state, look.color, weight);
}

void TextField::paintLines(DrawList& list, DrawState state, Color color, float outline) const {
    state.tint = state.tint * Tint::of(color);
    Font::Pen pen{.size = laidOut.fontSize, .outline = outline};
    // The pen runs half-way up the line, hence the half size: 40 units of text at size 24, centred
    // in a box of 100, start at 30 + 12 = 42.
    pen.position.y = (box.height - laidOut.size.height) * shareBefore(look.vAlign) + pen.size / 2;
    for (const TextLayout::Line& line : laidOut.lines) {
        pen.position.x = (box.width - line.width) * shareBefore(look.hAlign);
        for (const char32_t character : line.characters) {
            if (character != U' ')
                font->draw(list, state, character, pen);
            pen.position.x += font->advance(character) * pen.size;
        }
        pen.position.y += font->lineHeight() * pen.size;
    }
}

} // namespace engine
