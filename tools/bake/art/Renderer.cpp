/*
 * Turns pictures into trimmed sprites by way of SVG and librsvg, and keeps the results in a cache
 * folder under names made from their content. Render expands the pictures one by one, then
 * rasterises the missing ones and decodes them all in parallel. Finished files are spared in a
 * similar way, by a stamp that holds their key. Forgetting goes by what this Renderer has rendered
 * so far, so it belongs after the last render.
 */
#include "Renderer.h"

#include "Expander.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

namespace bake {
namespace {

// Rounds up so that a part of a pixel still gets a whole one: 33 units at density 1.5 are 49.5 and
// give 50 pixels.
Box pixelFrame(const Picture& picture) {
    return {0, 0, int(std::ceil(picture.width * picture.density)),
            int(std::ceil(picture.height * picture.density))};
}

Bitmap rasterise(const std::string& svg, Box frame, const fs::path& linkedFiles) {
    Bitmap bitmap(frame.width, frame.height);
    const RsvgRectangle viewport{0, 0, double(frame.width), double(frame.height)};
    g_autoptr(GError) error = nullptr;
    // The file picture.svg need not exist. It tells librsvg which folder relative links such as
    // emoji/128512.png start from.
    g_autoptr(GFile) base = g_file_new_for_path((linkedFiles / "picture.svg").c_str());
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), bitmap.canvas().get(), &viewport, &error))
        throw std::runtime_error(error->message);
    return bitmap;
}

// A cached sprite is its ink box followed by the pixels in that box.
std::string encodeSprite(const Bitmap& whole) {
    const Box ink = whole.inkBox();
    return std::string(reinterpret_cast<const char*>(&ink), sizeof ink).append(whole.cut(ink).bytes());
}

Sprite decodeSprite(const Picture& picture, std::string_view bytes) {
    Box ink;
    std::memcpy(&ink, bytes.data(), sizeof ink);
    bytes.remove_prefix(sizeof ink);
    const Box whole = pixelFrame(picture);
    // The frame is the whole picture seen from the ink: ink at 10, 20 puts it at -10, -20, and
    // untrimmed() reverses that. The width is part of the digest because the same bytes could be 2
    // x 8 pixels or 4 x 4.
    Sprite sprite{&picture,
                  Bitmap(ink.width, ink.height),
                  {-ink.x, -ink.y, whole.width, whole.height},
                  fingerprint(bytes) + 'w' + std::to_string(ink.width)};
    if (bytes.size() != sprite.bitmap.bytes().size())
        throw std::runtime_error("its cached copy is damaged: delete the art cache in the build folder");
    std::memcpy(sprite.bitmap.pixels.data(), bytes.data(), bytes.size());
    return sprite;
}

} // namespace

Bitmap Sprite::untrimmed() const {
    Bitmap whole(frame.width, frame.height);
    whole.paste(bitmap, -frame.x, -frame.y);
    return whole;
}

std::vector<Sprite> Renderer::render(const std::vector<Picture>& pictures) {
    std::vector<std::string> documents;
    std::vector<fs::path> files;
    for (const Picture& picture : pictures) {
        documents.push_back(within(picture.place(), [&] { return expand(picture, library, cache); }));
        // The density counts too, as one document gives different pixels at another density.
        files.push_back(cache / "sprites" / fingerprint(documents.back() + toText(picture.density)));
    }
    usedSprites.insert(files.begin(), files.end());

    // The sprites point into the caller's pictures, which must outlive them.
    std::vector<Sprite> sprites(pictures.size());
    inParallel(pictures.size(), [&](size_t index) {
        const Picture& picture = pictures[index];
        within(picture.place(), [&] {
            // Two equal documents may both be missing here and be rendered twice. That does no
            // harm, as each thread writes its own draft and the contents are equal.
            if (!fs::exists(files[index]))
                writeFile(files[index],
                          encodeSprite(rasterise(documents[index], pixelFrame(picture), cache)));
            sprites[index] = decodeSprite(picture, readFile(files[index]));
        });
    });
    return sprites;
}

void Renderer::save(const fs::path& file, const std::string& key, const std::function<Bitmap()>& make) const {
    const fs::path stamp = cache / "saved" / fingerprint(file.string());
    if (fs::exists(file) && fs::exists(stamp) && readFile(stamp) == key)
        return;
    const Bitmap bitmap = make();
    // The old stamp goes first. If the run stopped after the new file was written, the old stamp
    // would vouch for it as soon as the old key came back.
    fs::remove(stamp);
    writeFile(file, file.extension() == ".jpg" ? bitmap.toJpeg() : bitmap.toPng());
    writeFile(stamp, key);
}

void Renderer::forgetUnusedSprites() const {
    for (const auto& file : fs::directory_iterator(cache / "sprites"))
        if (!usedSprites.contains(file.path()))
            fs::remove(file);
}

} // namespace bake
