/*
 * Turns PNG and JPEG files into RGBA bitmaps, and bitmaps into PNG files. The first bytes choose
 * the decoder: what lacks the PNG signature goes to the JPEG one, which rejects what it cannot
 * read. Both read the header first, get a buffer of that size from one shared helper, and have the
 * library write the pixels straight into it. Each call has its own decoder state.
 */
#include "desktop/ImageFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>

namespace desktop {

namespace {

constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n";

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

// The bytes 0, 0, 1, 2 give 258. Going through unsigned char keeps bytes above 127 from turning
// negative.
std::uint32_t bigEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        word = word << 8 | byte;
    return word;
}

/// The decoder itself forgives damage outside the pixels.
/// A chunk is its data's length, its type, the data, and a checksum of type and data.
bool areWholePngChunks(std::string_view chunks) {
    constexpr std::size_t WORD = 4, FRAMING = 3 * WORD;
    while (chunks.size() >= FRAMING) {
        const std::size_t length = bigEndianWord(chunks);
        if (length > chunks.size() - FRAMING)
            return false;
        // With 13 bytes of data, type and data are the 17 bytes from offset 4, the checksum is at
        // 21 and the next chunk at 25.
        const std::string_view typeAndData = chunks.substr(WORD, WORD + length);
        if (crc32(typeAndData) != bigEndianWord(chunks.substr(2 * WORD + length)))
            return false;
        if (typeAndData == "IEND")
            return true;
        chunks.remove_prefix(FRAMING + length);
    }
    return false;
}

/// Asks for huge memory pages, if the system has them. Touching an atlas's thousands of small ones for the
/// first time can take longer than decoding it, and holds up the thread that opens the window.
std::vector<std::uint8_t> largeBuffer(std::size_t size) {
    constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
    std::vector<std::uint8_t> buffer;
    // Reserving allocates without filling. The advice must come before resize, which writes zeros
    // and so touches every page.
    buffer.reserve(size);
    void* start = buffer.data();
    // Only whole huge pages are advised. If 16 MiB start 0.5 MiB past a boundary, align skips 1.5
    // MiB, and 14 of the remaining 14.5 are advised. Without room for one page align returns null.
    // A refused request does no harm, so the result is ignored.
    if (std::size_t length = size; std::align(HUGE_PAGE, HUGE_PAGE, start, length))
        madvise(start, length - length % HUGE_PAGE, MADV_HUGEPAGE);
    buffer.resize(size);
    return buffer;
}

std::optional<platform::Bitmap> blankBitmap(std::size_t width, std::size_t height) {
    // Limits a bitmap to 4 * 8192 * 8192 bytes, 256 MiB, whatever a header claims, and keeps both
    // sides within int.
    constexpr std::size_t LONGEST_SIDE = 8192;
    if (width > LONGEST_SIDE || height > LONGEST_SIDE)
        return {};
    return platform::Bitmap{{static_cast<int>(width), static_cast<int>(height)},
                            largeBuffer(4 * width * height)};
}

std::optional<platform::Bitmap> decodePng(std::string_view file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // The signature must already have been checked, as substr throws on a shorter file.
    if (!areWholePngChunks(file.substr(PNG_START.size())) ||
        !png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return {};
    // Has libpng convert any kind of PNG to four bytes a pixel, which is what the buffer is sized
    // for.
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = blankBitmap(image.width, image.height);
    if (bitmap && !png_image_finish_read(&image, nullptr, bitmap->rgba.data(), 0, nullptr))
        bitmap.reset();
    // Needed when the size was refused, as the reading then never finishes and libpng still holds
    // its state.
    png_image_free(&image);
    return bitmap;
}

std::optional<platform::Bitmap> decodeJpeg(std::string_view file) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder{tjInitDecompress(), tjDestroy};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    int width = 0, height = 0, sampling = 0, colours = 0;
    if (tjDecompressHeader3(decoder.get(), bytes, file.size(), &width, &height, &sampling, &colours) != 0)
        return {};
    auto bitmap = blankBitmap(width, height);
    // The zeros stand for the image's own width and height and for rows without padding.
    if (bitmap &&
        tjDecompress2(decoder.get(), bytes, file.size(), bitmap->rgba.data(), 0, 0, 0, TJPF_RGBA, 0) != 0)
        bitmap.reset();
    return bitmap;
}

} // namespace

std::optional<platform::Bitmap> decodeImage(std::string_view file) {
    return file.starts_with(PNG_START) ? decodePng(file) : decodeJpeg(file);
}

bool writePng(const std::string& path, const platform::Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.width),
                    .height = static_cast<png_uint_32>(bitmap.size.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The zeros mean no conversion to 8 bits, which the format already has, and rows without
    // padding.
    return png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr) != 0;
}

} // namespace desktop
