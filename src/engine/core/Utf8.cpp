/*
 * Converts between UTF-8 bytes and code points, one character at a time.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length. 0xC3 has two, so the mask 0x1F leaves 3, and a
        // following 0xA9 makes it 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length > 1 ? length - 1 : 0;
        // A byte that does not continue the sequence is left unread, so it starts the next
        // character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        const bool isBroken = length == 1 || length > 4 || missing > 0;
        characters += isBroken ? U'?' : character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte: one trailing byte gives 0x7FC0, thus 0xC0.
        const unsigned marker = trailing > 0 ? 0xFF80 >> trailing : 0;
        text += static_cast<char>(marker | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

} // namespace engine
