/*
 * Judges whether an image file is complete without decoding its pixels. A PNG is walked chunk by
 * chunk, each checksum compared, until its end chunk; a JPEG is judged only by its first and last
 * two bytes. Anything else is refused.
 */
#include "desktop/ImageCheck.h"

#include <array>
#include <cstdint>

namespace desktop {

namespace {

constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n", JPEG_START = "\xff\xd8", JPEG_END = "\xff\xd9";

// Each entry is the result of eight shift steps on one byte, worked out at compile time. For 128,
// seven shifts leave 1 and the eighth gives 0xedb88320.
constexpr auto CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? 0xedb88320 : 0);
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes)
        crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t bigEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        word = word << 8 | byte;
    return word;
}

/// A chunk is its data's length, its type, the data, and a checksum of type and data.
bool areWholePngChunks(std::string_view chunks) {
    constexpr std::size_t WORD = 4, FRAMING = 3 * WORD;
    while (chunks.size() >= FRAMING) {
        const std::size_t length = bigEndianWord(chunks);
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (length > chunks.size() - FRAMING)
            return false;
        const std::string_view typeAndData = chunks.substr(WORD, WORD + length);
        if (crc32(typeAndData) != bigEndianWord(chunks.substr(2 * WORD + length)))
            return false;
        // Matches only an end chunk without data; bytes after it are not looked at.
        if (typeAndData == "IEND")
            return true;
        chunks.remove_prefix(FRAMING + length);
    }
    return false;
}

} // namespace

bool isWholeImage(std::string_view file) {
    if (file.starts_with(PNG_START))
        return areWholePngChunks(file.substr(PNG_START.size()));
    return file.starts_with(JPEG_START) && file.ends_with(JPEG_END);
}

} // namespace desktop
