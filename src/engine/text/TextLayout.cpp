#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SMALLEST_SIZE = 6;

std::vector<std::u32string_view> split(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string_view> pieces;
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

TextLayout wrap(std::u32string_view text, Font& font, float fontSize, float width) {
    const auto measure = [&](std::u32string_view characters) {
        float ems = 0;
        for (const char32_t character : characters)
            ems += font.advance(character);
        return ems * fontSize;
    };
    TextLayout layout{.fontSize = fontSize};
    for (const std::u32string_view paragraph : split(text, U'\n')) {
        TextLayout::Line* line = nullptr;
        for (const std::u32string_view word : split(paragraph, U' ')) {
            const float wordWidth = measure(word);
            if (line && line->width + measure(U" ") + wordWidth <= width) {
                line->characters.append(U" ").append(word);
                line->width += measure(U" ") + wordWidth;
            } else {
                line = &layout.lines.emplace_back(TextLayout::Line{std::u32string{word}, wordWidth});
            }
            layout.size.width = std::max(layout.size.width, line->width);
        }
    }
    layout.size.height = fontSize * (1 + font.lineHeight() * static_cast<float>(layout.lines.size() - 1));
    return layout;
}

} // namespace

TextLayout layOutText(std::u32string_view text, Font& font, float fontSize, Size box) {
    TextLayout layout = wrap(text, font, fontSize, box.width);
    while ((layout.size.width > box.width || layout.size.height > box.height) &&
           layout.fontSize > SMALLEST_SIZE)
        layout = wrap(text, font, layout.fontSize - 1, box.width);
    return layout;
}

} // namespace engine
