/*
 * Opens an SDL window with a renderer and paints batches of triangles into a centred part of it.
 * Both constructors start SDL's video subsystem first; the hidden one then opens its window and a
 * canvas at once, while the other leaves the window to `show`, so until then there is no renderer
 * to draw with. `open` finds out whether the renderer is a software one, and that choice decides
 * both what kind of surface `createSurface` makes and who paints the batches in `present`.
 */
#include "desktop/SdlScreen.h"

#include "desktop/ImageFile.h"
#include "desktop/MissedPress.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace desktop {

using platform::Bitmap;
using platform::PixelSize;

namespace {

constexpr PixelSize STAGE{640, 1136};
constexpr int TITLE_BAR_HEIGHT = 40; // the real one is not known before the window shows
constexpr int BYTES_PER_PIXEL = 4;
constexpr const char* OFFSCREEN = "offscreen";

[[noreturn]] void failToOpen(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

// Takes ownership of a new SDL object. Null means that SDL failed, and throws with SDL's own
// reason.
template <typename T>
SdlPointer<T> require(T* object, void (*destroy)(T*)) {
    if (!object)
        failToOpen(SDL_GetError());
    return {object, destroy};
}

// The largest size in the stage's proportions that leaves room for the title bar. With 1920 x 1080
// usable, the height is min(1040, 3408) = 1040 and the width 585.9, which adding half the divisor
// rounds to 586.
PixelSize largestWindow() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return STAGE;
    const int height = std::min(room.h - TITLE_BAR_HEIGHT, room.w * STAGE.height / STAGE.width);
    return {(height * STAGE.width + STAGE.height / 2) / STAGE.height, height};
}

/// Left to itself, SDL answers a missing display with a window that nobody can see or close.
bool hasNoDisplay() {
    // Needs the video subsystem to be running, since the driver's name is null before. The hint
    // also reports the environment variable, so an offscreen driver that was asked for is
    // accepted.
    return std::string_view{SDL_GetCurrentVideoDriver()} == OFFSCREEN && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The surface borrows the pixels, so the bitmap must outlive it.
SdlPointer<SDL_Surface> viewOf(Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), width, height, 0, width * BYTES_PER_PIXEL,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

struct Texture : platform::Surface {
    explicit Texture(SDL_Texture* texture) : handle{texture, SDL_DestroyTexture} {}

    void update(int x, int y, const Bitmap& bitmap, const platform::PixelRect& part) override {
        const SDL_Rect area{x, y, part.width, part.height};
        // The pitch is that of the whole bitmap, not of the part: in a bitmap 256 pixels wide,
        // rows lie 1024 bytes apart even when the part is 16 wide.
        if (const std::uint8_t* first = firstPixelOf(bitmap, part))
            SDL_UpdateTexture(handle.get(), &area, first, bitmap.size.width * BYTES_PER_PIXEL);
    }

    SdlPointer<SDL_Texture> handle;
};

} // namespace

SdlScreen::Video::Video(bool isHidden) {
    // SDL picks its driver while the subsystem starts, so this must come before
    // `SDL_InitSubSystem`.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isHidden ? OFFSCREEN : nullptr);
    // Ctrl-C must end a tool; in the game it is the same as the close button.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHidden ? "1" : "0");
    // SDL reads this as it creates each texture, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // By default SDL 2 holds off the screensaver, and on X11 asks the compositor to step aside.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives the window the focus also counts where it lands; SDL drops it otherwise.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failToOpen(SDL_GetError());
}

// `video` is the first member of `SdlScreen` and so is destroyed last, after the textures, the
// renderer and the window. It is also destroyed when the rest of a constructor throws.
SdlScreen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlScreen::SdlScreen() : video{false} {
    if (hasNoDisplay())
        failToOpen("there is no display");
}

void SdlScreen::show() {
    open(largestWindow(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), STAGE.width / 4, STAGE.height / 4);
    // Not the renderer's own vsync, which SDL imitates with sleeps where the display has none.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // or an input method may swallow Escape
    SDL_ShowWindow(window.get());
}

SdlScreen::SdlScreen(PixelSize size) : video{true} {
    open(size, 0);
    canvas = require(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       size.width, size.height),
                     SDL_DestroyTexture);
    // The canvas stays the target from here on, so all drawing lands in it and `saveShot` can read
    // it back.
    SDL_SetRenderTarget(renderer.get(), canvas.get());
}

void SdlScreen::open(PixelSize size, unsigned flags) {
    // Hidden at first, because choosing a renderer may make the window anew.
    window = require(SDL_CreateWindow("Zentavio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height, flags | SDL_WINDOW_HIDDEN),
                     SDL_DestroyWindow);
    // Without flags SDL takes the first renderer that works; the software one comes last.
    renderer = require(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer);
    // Zeroed, so that a failed query counts as a renderer that is not a software one.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    if (info.flags & SDL_RENDERER_SOFTWARE)
        software.emplace(*renderer);
}

PixelSize SdlScreen::size() const {
    const platform::PixelRect screen = area();
    return {screen.width, screen.height};
}

// A window of 1920 x 1080 is too wide: the width becomes 1080 * 2 / 3 = 720, with bars of 600 at
// each side. One of 400 x 1000 is too tall: the height becomes 800, with bars of 100 above and
// below.
platform::PixelRect SdlScreen::area() const {
    const PixelSize whole = windowSize();
    const int width = std::min(whole.width, whole.height * 2 / 3);
    const int height = std::min(whole.height, whole.width * 2);
    return {(whole.width - width) / 2, (whole.height - height) / 2, width, height};
}

// Before `show` this answers with the size that the window is about to ask for.
PixelSize SdlScreen::windowSize() const {
    if (!renderer)
        return largestWindow();
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

float SdlScreen::pixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    return static_cast<float>(windowSize().width) / static_cast<float>(std::max(points, 1));
}

std::optional<SDL_Point> SdlScreen::pointer() const {
    return pointerIn(*window);
}

// SDL keeps its own copy of the icon, so the borrowed pixels need to last only for this call.
void SdlScreen::setIcon(Bitmap icon) {
    SDL_SetWindowIcon(window.get(), viewOf(icon).get());
}

// Null when the bitmap is not whole or SDL cannot make the texture, for example because it exceeds
// the renderer's largest size.
std::shared_ptr<platform::Surface> SdlScreen::createSurface(const Bitmap& bitmap) {
    if (!isWhole(bitmap))
        return nullptr;
    if (software)
        return SoftwarePainter::createSurface(bitmap);
    SDL_Texture* handle = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.size.width, bitmap.size.height);
    if (!handle)
        return nullptr;
    auto texture = std::make_shared<Texture>(handle);
    texture->update(0, 0, bitmap, {0, 0, bitmap.size.width, bitmap.size.height});
    return texture;
}

void SdlScreen::present(const std::vector<platform::Batch>& batches) {
    const auto [x, y, width, height] = area();
    const SDL_Rect viewport{x, y, width, height};
    // From here on, coordinates count from the corner of `area`. The clear below ignores the
    // viewport, so the bars around it turn black too.
    SDL_RenderSetViewport(renderer.get(), &viewport);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    if (software)
        software->paint({width, height}, batches);
    else
        for (const platform::Batch& batch : batches)
            draw(batch);
    if (canvas)
        SDL_RenderFlush(renderer.get());
    else
        SDL_RenderPresent(renderer.get());
}

void SdlScreen::draw(const platform::Batch& batch) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    // `front` below needs at least one vertex.
    if (batch.vertices.empty() || batch.indices.empty() || SDL_RectEmpty(&clip))
        return;
    SDL_RenderSetClipRect(renderer.get(), &clip);

    // The cast is unchecked. It holds because `createSurface` makes only `Texture` objects when
    // there is no software painter, so a surface must come from this same screen.
    SDL_Texture* texture = batch.surface ? static_cast<Texture&>(*batch.surface).handle.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    const SDL_BlendMode blend = batch.blend == platform::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);

    // SDL reads positions, colours and texture coordinates straight out of the vertices, one
    // `STRIDE` apart. `Vertex` must therefore keep x and y, the four colour bytes in SDL's order,
    // and u and v next to each other.
    const platform::Vertex& first = batch.vertices.front();
    constexpr int STRIDE = sizeof first;
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.red), STRIDE, &first.u, STRIDE,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

bool SdlScreen::saveShot(const std::string& path) {
    const auto [width, height] = windowSize();
    Bitmap shot{windowSize(), std::vector<std::uint8_t>(std::size_t{BYTES_PER_PIXEL} * width * height)};
    // Without a rectangle SDL reads the current viewport, which `present` left at `area`; this
    // widens it to the whole canvas.
    SDL_RenderSetViewport(renderer.get(), nullptr);
    return canvas &&
           SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                                width * BYTES_PER_PIXEL) == 0 &&
           writePng(path, shot);
}

} // namespace desktop
