/*
 * Draws batches through the software renderer, saves the window as a picture, reads it back and
 * compares pixels. Most tests present a frame, call shoot() to fill the shared `shot`, and then
 * look up colours in it. The last two use the same temporary folder to check how damaged, missing
 * and listed files are handled.
 */
#include "ScopedVariable.h"
#include "TemporaryFolder.h"
#include "desktop/SdlFiles.h"
#include "desktop/SdlScreen.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace platform;
using testing::ElementsAre;
using Colour = std::array<std::uint8_t, 4>;

constexpr PixelRect WHOLE{0, 0, 40, 60};

// Corners are pushed row by row: 0 top left, 1 top right, 2 bottom left, 3 bottom right. The
// triangles 0-1-2 and 1-3-2 share the diagonal. The clip is WHOLE, so a test with a larger area
// must set its own or lose what lies beyond 40 by 60.
Batch quad(PixelRect area, Colour colour) {
    Batch batch{.clip = WHOLE, .indices = {0, 1, 2, 1, 3, 2}};
    for (const int v : {0, 1})
        for (const int u : {0, 1})
            batch.vertices.push_back({float(area.x + u * area.width), float(area.y + v * area.height),
                                      colour[0], colour[1], colour[2], colour[3], float(u), float(v)});
    return batch;
}

Bitmap filled(PixelSize size, Colour colour) {
    Bitmap bitmap{size};
    for (int pixel = 0; pixel < size.width * size.height; ++pixel)
        bitmap.rgba.insert(bitmap.rgba.end(), colour.begin(), colour.end());
    return bitmap;
}

// Allows 2 either way in each channel, as blending and scaling round. It takes three values and so
// matches what pixel() returns, without alpha.
auto isColour(int red, int green, int blue) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
    };
    return ElementsAre(near(red), near(green), near(blue));
}

struct Pictures : testing::Test {
    // Draws in software: GPU drivers leak when they are unloaded, which the sanitizer would report.
    ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};

    // The picture is saved through the disk path but read back by its name inside the folder,
    // because `files` is rooted there. Call it after present(), as it replaces the previous shot.
    void shoot(SdlScreen& screen) {
        ASSERT_TRUE(screen.saveShot(folder / "shot.png"));
        shot = files.readImage("/shot.png").value();
    }
    std::vector<int> pixel(int x, int y) const {
        // Four bytes a pixel, row after row: in a picture 40 wide, pixel (5, 1) starts at 4 * (40
        // + 5) = 180.
        const int at = 4 * (y * shot.size.width + x);
        return {shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]};
    }

    TemporaryFolder folder;
    SdlFiles files{folder.path};
    Bitmap shot;
};

// Batches are drawn in list order, so the red strip has to come first for the others to blend over
// it.
TEST_F(Pictures, BatchesAreBlendedClippedAndTextured) {
    SdlScreen screen{{WHOLE.width, WHOLE.height}};
    Batch added = quad({10, 0, 10, 10}, {0, 200, 0, 255});
    added.blend = Blend::Add;
    Batch clipped = quad(WHOLE, {0, 0, 200, 128});
    clipped.clip = {0, 0, 10, 10};
    Batch clippedAway = quad(WHOLE, {255, 255, 255, 255});
    clippedAway.clip = {};
    Batch textured = quad({20, 0, 20, 10}, {255, 255, 255, 255});
    textured.surface = screen.createSurface(filled({20, 10}, {10, 20, 30, 255}));
    Bitmap sheet = filled({30, 30}, {90, 80, 70, 255});
    // White fills rows 0 to 14 of the sheet, so it would show up if the update below, which reads
    // from row 20, ignored its source offset.
    std::fill_n(sheet.rgba.begin(), sheet.rgba.size() / 2, 255); // its upper half
    textured.surface->update(10, 0, sheet, {20, 20, 10, 10});
    // Columns 21 to 30 are asked of a sheet whose last column is 29. The whole update must be
    // dropped, which leaves the surface's left half at 10, 20, 30.
    textured.surface->update(0, 0, sheet, {21, 20, 10, 10}); // reaches outside

    // A white frame goes first, so that the black expected at (5, 15) proves that the next frame
    // starts from an empty screen.
    screen.present({quad(WHOLE, {255, 255, 255, 255})});
    screen.present({quad({0, 0, 40, 10}, {200, 0, 0, 255}), added, clipped, clippedAway, textured});

    shoot(screen);
    // Blue 200 at alpha 128 over red 200 leaves about half of each: 200 * 128 / 255 is 100.
    EXPECT_THAT(pixel(5, 5), isColour(100, 0, 100));
    EXPECT_THAT(pixel(15, 5), isColour(200, 200, 0));
    EXPECT_THAT(pixel(21, 5), isColour(10, 20, 30));
    // Screen column 38 is column 18 of the surface drawn from 20, inside the part replaced from
    // column 10 on.
    EXPECT_THAT(pixel(38, 5), isColour(90, 80, 70));
    EXPECT_THAT(pixel(5, 15), isColour(0, 0, 0));
    // Two by two pixels need 16 bytes; with 4 the surface is refused.
    EXPECT_FALSE(screen.createSurface({{2, 2}, {1, 2, 3, 4}}));
}

// Half-transparent colour reveals seams: where two pieces overlapped, the second layer would lift
// the sum of red and blue from 100 to 150.
TEST_F(Pictures, APictureStretchedOverAHugeScreenIsSmoothAndHasNoSeam) {
    constexpr PixelRect HUGE_SCREEN{0, 0, 1280, 2160};
    SdlScreen screen{{HUGE_SCREEN.width, HUGE_SCREEN.height}};
    // Two pixels at the far end of an atlas, with their colours changing between the screen's edges.
    Batch ramp = quad(HUGE_SCREEN, {255, 255, 255, 128});
    ramp.clip = HUGE_SCREEN;
    ramp.surface = screen.createSurface(filled({2048, 1}, {0, 0, 200, 255}));
    ramp.surface->update(2047, 0, filled({1, 1}, {200, 0, 0, 255}), {0, 0, 1, 1});
    // Moves u from the edges of the quad to the centres of the last two texels, 2046.5 / 2048 and
    // 2047.5 / 2048. Between them the colour runs from pure blue to pure red without touching a
    // neighbour.
    for (Vertex& corner : ramp.vertices)
        corner.u = (2046.5F + corner.u) / 2048;
    screen.present({ramp});

    shoot(screen);
    for (const int y : {0, 1079, 2159})
        for (int x = 0; x < HUGE_SCREEN.width; ++x) {
            // Alpha 128 over black halves the 200, so red climbs from 0 to 100: at x = 640 both
            // red and blue are 50.
            const int red = 100 * x / HUGE_SCREEN.width;
            ASSERT_THAT(pixel(x, y), isColour(red, 0, 100 - red)) << x << ", " << y;
        }
}

// A window that is too wide keeps its full height and two thirds of that as width: 108 gives 72,
// with (192 - 72) / 2 = 60 left on each side. One that is too tall keeps twice its width: 40 gives
// 80, with 10 above and below. Shapes in between, such as 64 by 114, are filled.
TEST_F(Pictures, TheScreenIsThePhoneShapedMiddleOfTheWindow) {
    const std::vector<std::pair<PixelSize, PixelRect>> cases{
        {{192, 108}, {60, 0, 72, 108}}, {{40, 100}, {0, 10, 40, 80}}, {{64, 114}, {0, 0, 64, 114}}};
    for (const auto& [window, area] : cases) {
        SdlScreen screen{window};
        EXPECT_EQ(screen.size(), (PixelSize{area.width, area.height}));
        Batch all = quad({-500, -500, 1000, 1000}, {200, 0, 0, 255});
        // The clip reaches far outside too, so only the screen itself can keep the bars black.
        all.clip = {-500, -500, 1000, 1000};
        screen.present({all});

        shoot(screen);
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) {
                const bool isInside =
                    x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                ASSERT_EQ(pixel(x, y)[0], isInside ? 200 : 0) << x << ", " << y;
            }
    }
}

// The enlarged, turned panel covers the whole window, so a gap between two of its patches would
// let the black behind it through and add a second colour to the set.
TEST_F(Pictures, ABakedPanelShowsNoSeamsWhenEnlargedAndTurned) {
    SdlScreen screen{{200, 300}};
    SdlFiles baked{applicationFolder()};
    support::TestDevice outside{{.screen = &screen, .files = &baked}};
    engine::Runtime runtime{outside.services, {200, 300}};
    engine::AssetStore store;
    store.enqueueFolder("assets/common");
    store.loadQueue(runtime.root, [](double) {});
    outside.system.tick();

    auto& panel = runtime.root.addCentered<engine::Image>({100, 150}, store.getTexture("popupFrame"));
    ASSERT_GT(panel.texture().region().patches.size(), 50U);
    panel.setScale(1.37F);
    panel.rotation = 0.3F;
    runtime.draw();
    shoot(screen);
    std::set<std::vector<int>> colours;
    for (int y = 0; y < shot.size.height; ++y)
        for (int x = 0; x < shot.size.width; ++x)
            colours.insert(pixel(x, y));
    EXPECT_THAT(colours, testing::Each(isColour(0xFF, 0xF8, 0xE1)));
}

// Cuts the file at each length, from nothing to one byte short, and flips one bit in each byte.
// PNG guards its chunks with checksums, so a single flipped bit can be noticed. Standard error is
// captured around the reads, since image libraries like to print their complaints there.
TEST_F(Pictures, ADamagedFileGivesNothingAndSaysNothing) {
    ASSERT_TRUE(SdlScreen({8, 8}).saveShot(folder / "shot.png"));
    const std::string whole = folder.get("shot.png");
    testing::internal::CaptureStderr();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] ^= 0x40;
        for (const std::string& damaged : {whole.substr(0, at), flipped}) {
            folder.put("damaged.png", damaged);
            EXPECT_FALSE(files.readImage("damaged.png")) << at;
        }
    }
    folder.put("damaged.jpg", "\xff\xd8\xff\xe0 no picture \xff\xd9");
    EXPECT_FALSE(files.readImage("damaged.jpg"));
    EXPECT_FALSE(files.readImage("missing.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The files are made in the order b, a, so the expected order cannot come from their creation. The
// inner folder is left out of the list, a missing folder lists as empty, and a folder cannot be
// read as a file.
TEST_F(Pictures, AFolderListsItsFilesInOrder) {
    Disk{}.makeFolder(folder / "assets/inner");
    folder.put("assets/b.png", "");
    folder.put("assets/a.png", "");
    EXPECT_THAT(files.list("/assets"), ElementsAre("/assets/a.png", "/assets/b.png"));
    EXPECT_THAT(files.list("missing"), ElementsAre());
    EXPECT_FALSE(files.read("assets"));
}

} // namespace
} // namespace desktop
