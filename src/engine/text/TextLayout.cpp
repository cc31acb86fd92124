/*
 * Breaks a text into lines that fit a width, and repeats this at smaller sizes until the height
 * fits as well. Each paragraph is cut into phrases, which are placed on the current line or open a
 * new one. The sizes come from the font's measures in ems, so each attempt measures afresh.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SMALLEST_SIZE = 6;

// Keeps empty pieces, so an empty text gives one piece and a separator at the end gives an empty
// last one. The `+ 1` steps over the separator.
std::vector<std::u32string_view> split(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string_view> pieces;
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

/// The runs of `paragraph` that stay on one line if they can: its words, and each quoted phrase with what
/// clings to it, as in `"TIME BOOSTER"?`.
std::vector<std::u32string_view> phrases(std::u32string_view paragraph) {
    const auto endOfWord = [paragraph](std::size_t from) {
        return std::min(paragraph.find(U' ', from), paragraph.size());
    };
    std::vector<std::u32string_view> found;
    for (std::size_t start = 0; start <= paragraph.size(); start += found.back().size() + 1) {
        std::size_t end = endOfWord(start);
        // Only a quote that opens within this word extends it, and only if it is closed later. In
        // `Use "TIME BOOSTER"? now` the second run starts at 4; its closing quote is at 17, so it
        // ends at 19, after the question mark.
        if (const std::size_t opening = paragraph.find(U'"', start); opening < end)
            if (const std::size_t closing = paragraph.find(U'"', opening + 1);
                closing != std::u32string_view::npos)
                end = std::max(end, endOfWord(closing));
        found.push_back(paragraph.substr(start, end - start));
    }
    return found;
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
        // Null at the start of each paragraph, so its first word opens a line. An empty paragraph
        // has one empty phrase and so keeps its blank line.
        TextLayout::Line* line = nullptr;
        const auto place = [&](std::u32string_view word, float wordWidth) {
            // In a width of 100, a line of 60 with a space of 6 takes a word of 30 (96) but not
            // one of 35 (101).
            if (line && line->width + measure(U" ") + wordWidth <= width) {
                line->characters.append(U" ").append(word);
                line->width += measure(U" ") + wordWidth;
            } else {
                // A word wider than the box still gets a line, and the excess in `size.width`
                // makes layOutText() try a smaller size.
                line = &layout.lines.emplace_back(TextLayout::Line{std::u32string{word}, wordWidth});
            }
            layout.size.width = std::max(layout.size.width, line->width);
        };
        // A phrase too long for any line is broken between its words after all.
        for (const std::u32string_view phrase : phrases(paragraph)) {
            if (const float phraseWidth = measure(phrase); phraseWidth <= width) {
                place(phrase, phraseWidth);
                continue;
            }
            for (const std::u32string_view word : split(phrase, U' '))
                place(word, measure(word));
        }
    }
    // The first line counts as one em and each further one as a line height: three lines at size
    // 20 and 1.3 ems take 20 * 3.6 = 72. There is at least one line, so the subtraction cannot
    // wrap round.
    layout.size.height = fontSize * (1 + font.lineHeight() * static_cast<float>(layout.lines.size() - 1));
    return layout;
}

} // namespace

// Goes down one unit at a time and wraps anew, since smaller text breaks elsewhere. Once the size
// is down to SMALLEST_SIZE the layout is returned even if it overflows.
TextLayout layOutText(std::u32string_view text, Font& font, float fontSize, Size box) {
    TextLayout layout = wrap(text, font, fontSize, box.width);
    while ((layout.size.width > box.width || layout.size.height > box.height) &&
           layout.fontSize > SMALLEST_SIZE)
        layout = wrap(text, font, layout.fontSize - 1, box.width);
    return layout;
}

} // namespace engine
