/*
 * Puts pictures and text on the stage and inspects the batches that reach the test screen, or lays
 * out text and looks at its lines. draw() returns the last frame presented, which stays the same
 * if nothing had to be drawn anew. Counts of batches, vertices and warnings then tell how drawing
 * was merged, cut or replaced.
 */
#include "EngineFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Utf8.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

#include <pugixml.hpp>

namespace engine {
namespace {

class Drawing : public EngineFixture {
protected:
    Drawing() {
        engine.fonts.addOutlineFont("Basic", "/assets/fonts/Basic.ttf");
        engine.fonts.addOutlineFont("Doris", "/assets/fonts/Doris.ttf");
    }
    const std::vector<platform::Batch>& draw() {
        engine.draw();
        return outside.screen.lastFrame;
    }

    Texture picture = Texture::fromBitmap("picture", {{100, 100}});
};

// The second draw adds nothing. The moved box, the explicit invalidate() and the paste each cost
// one frame, the paste even though its picture is not on the stage.
TEST_F(Drawing, AFrameInWhichNothingChangedIsNotPresented) {
    Quad& box = addBox(root);
    root.add<TextField>(Size{200, 50}, "그대로", TextStyle{});
    draw();
    draw();
    EXPECT_EQ(outside.screen.presented, 1);
    box.x = 1;
    draw();
    engine.invalidate();
    draw();
    EXPECT_EQ(outside.screen.presented, 3);
    picture.paste(0, 0, {}, {});
    draw();
    EXPECT_EQ(outside.screen.presented, 4);
}

// The two pictures share a surface and can share a batch if the later one may be drawn before the
// box. At 400 it is clear of the box, which spans 200 to 300. At 250 it overlaps, so it has to
// stay behind it in the order, and three batches remain.
TEST_F(Drawing, DrawCallsMergeOnlyPastWhatTheyDoNotOverlap) {
    root.add<Image>(picture);
    addBox(root, {200, 0});
    auto& last = root.addAt<Image>({400, 0}, picture);
    EXPECT_EQ(draw().size(), 2U);
    last.x = 250;
    EXPECT_EQ(draw().size(), 3U);
}

// The picture counts as 60 wide, but its pixels cover only 10 to 50. Stretched to 300, the outer
// 20 on each side keep their size, so the cuts lie at 20 and 280, and the trimmed 10 stays blank
// at both ends: 10 and 290.
TEST_F(Drawing, SlicesKeepTheirCornersAlsoWhenThePictureIsTrimmed) {
    const Texture trimmed{
        {"trimmed", picture.region().surface, {60, 60}, {{{10, 10, 40, 40}, {0, 0, 1, 1}}}}};
    root.add<Scale9Image>(trimmed, Rect{20, 20, 20, 20}, Size{300, 200});
    std::set<float> xs;
    for (const platform::Vertex& vertex : draw().at(0).vertices)
        xs.insert(vertex.x);
    EXPECT_THAT(xs, ElementsAre(10, 20, 280, 290));
}

TEST_F(Drawing, APictureOfPatchesIsCutAcrossThem) {
    pugi::xml_document atlas;
    // Each row gives a rectangle on the page and then the one it fills in the picture, in pixels.
    // The second row stretches a single column to 40. The last row lacks its second half and is
    // left out.
    atlas.load_string(R"(<SubTexture name="patched" width="120" height="20" density="2">
                           50 0 40 20   0 0 40 20
                           10 0  1 20  40 0 40 20
                            0 0 40 20  80 0 40 20
                            0 0 40 20  cut short
                         </SubTexture>)");
    const Texture patched = readAtlas(atlas, picture).at(0);
    // Density 2 makes 120 by 20 pixels 60 by 10 units.
    EXPECT_EQ(patched.size(), (Size{60, 10}));
    EXPECT_EQ(patched.region().patches.size(), 3U);

    root.add<Image>(patched.cut({10, 0, 20, 10}));
    std::set<std::pair<float, long>> columns; // on the stage, and in tenths of a pixel on the page
    for (const platform::Vertex& vertex : draw().at(0).vertices)
        columns.emplace(vertex.x, std::lround(vertex.u * 1000));
    using testing::Pair;
    // The cut from 10 to 30 units is pixels 20 to 60. The first patch gives its right half, page
    // columns 70 to 90. The second gives half of its one column, 10 to 10.5, over the remaining 10
    // units.
    EXPECT_THAT(columns, ElementsAre(Pair(0, 700), Pair(10, 100), Pair(10, 900), Pair(20, 105)));
}

TEST_F(Drawing, TextWrapsBetweenWordsAndShrinksRatherThanOverflow) {
    const std::string korean = "같은 그림 1쌍씩을 찾아 터치하세요.";
    EXPECT_EQ(characterCount(korean), 20);
    const TextLayout roomy = TextField{{220, 200}, korean, {}}.layout();
    EXPECT_EQ(roomy.fontSize, 24);
    ASSERT_EQ(roomy.lines.size(), 2U);
    // The space at the break belongs to neither line, so it is put back here to get the whole
    // text.
    EXPECT_EQ(encodeUtf8(roomy.lines[0].characters + U" " + roomy.lines[1].characters), korean);

    // Three ways to be too big: a sentence that can wrap, a word that cannot, and line breaks that
    // force three lines.
    for (const std::string& text : {korean, std::string{"Unbreakable"}, std::string{"a\nb\nc"}}) {
        const TextLayout tight = TextField{{90, 40}, text, {}}.layout();
        EXPECT_LT(tight.fontSize, 24);
        EXPECT_TRUE(tight.size.width <= 90 && tight.size.height <= 40) << text;
    }
}

TEST_F(Drawing, AQuotedNameStaysOnOneLineWhereALineCanHoldIt) {
    const auto layOut = [](float width, const std::string& text) {
        return TextField{{width, 400}, text, {}}.layout();
    };
    for (const auto& [text, name] :
         {std::pair{"Would you like to buy 1 \"TIME BOOSTER\"?", "\"TIME BOOSTER\"?"},
          {"\"콤보 부스터\" 5개를 구매하시겠습니까?", "\"콤보 부스터\""},
          {"Would you like to unlock  \"Where is the Banana?\" game?", "\"Where is the Banana?\""}}) {
        // Measured in a field wide enough to hold the name on one line. The question mark is
        // included because it sticks to the closing quote.
        const float nameWidth = layOut(1000, name).size.width;
        for (int wider = 0; wider < static_cast<int>(nameWidth); wider += 4)
            for (const TextLayout::Line& line : layOut(nameWidth + static_cast<float>(wider), text).lines)
                EXPECT_EQ(std::ranges::count(line.characters, U'"') % 2, 0)
                    << text << ", " << wider << " wider";
    }

    const float narrow = layOut(1000, "\"TIME BOOSTER\"?").size.width - 4;
    const TextLayout broken = layOut(narrow, "Would you like to buy 1 \"TIME BOOSTER\"?");
    // Four units too narrow for the name, the text breaks inside it and keeps its size of 24:
    // shrinking is not the way out here.
    EXPECT_EQ(broken.fontSize, 24);
    EXPECT_LE(broken.size.width, narrow);
}

TEST_F(Drawing, CharactersThatTheDisplayFaceDrawsBlankComeFromTheTextFace) {
    auto& field = root.add<TextField>(Size{400, 50}, "÷▶’", TextStyle{.font = "Doris"});
    // Four vertices for each character: a character drawn blank would be missing from the 12.
    EXPECT_EQ(draw().at(0).vertices.size(), 3U * 4);
    EXPECT_THAT(outside.system.warnings, IsEmpty());
    // Neither face has this one, so it is reported.
    field.setText("🦉");
    draw();
    EXPECT_EQ(outside.system.warnings.size(), 1U);
}

TEST_F(Drawing, AMisspeltFontIsNamedOnceAndDrawnInTheTextFace) {
    for (const char* text : {"a", "b"})
        root.add<TextField>(Size{400, 50}, text, TextStyle{.font = "Dorris"});
    // Two fields of one letter each, merged in one batch; the warning below comes once for both.
    EXPECT_EQ(draw().at(0).vertices.size(), 2U * 4);
    EXPECT_THAT(outside.system.warnings, ElementsAre(testing::HasSubstr("Dorris")));
}

TEST_F(Drawing, AStoreNamesWhatItCannotLoadAndStillFinishes) {
    AssetStore store;
    store.enqueueFolder("assets/common");
    store.enqueue("/assets/nowhere.png");
    std::vector<double> progress;
    store.loadQueue(root, [&](double part) { progress.push_back(part); });
    // Loading goes on with the step, so the results are looked at after it.
    step();
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress must reach exactly 1 a single time, even though one file failed.
    EXPECT_EQ(std::ranges::count(progress, 1), 1);
    EXPECT_TRUE(store.hasFailed());
    EXPECT_THAT(outside.system.warnings, ElementsAre(testing::HasSubstr("nowhere.png")));
    EXPECT_EQ(store.getTextures("num_").at(2).name(), "num_2");
}

} // namespace
} // namespace engine
