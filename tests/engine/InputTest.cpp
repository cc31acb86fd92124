/*
 * Sends touches and the back button into the engine and checks which nodes react. Most tests
 * connect signals to say(), act, and compare the words heard. The viewport equals the stage except
 * where a test changes it, so places can be read as stage units.
 */
#include "EngineFixture.h"
#include "engine/input/SwipeRecognizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalList.h"

namespace engine {
namespace {

using Input = EngineFixture;

TEST_F(Input, HitTestsFollowTransformsMasksAndTheViewport) {
    Quad& under = addBox(root, {50, 50});
    auto& turned = root.addAt<Container>({100, 100});
    Quad& over = addBox(turned);
    // A quarter turn puts the local point (x, y) at (100 - y, 100 + x), so the box now covers 0 to
    // 100 across and 100 to 200 down. Place (60, 140) is (40, 40) inside it, which the mask of
    // width 20 then cuts off.
    turned.rotation = PI / 2;
    EXPECT_EQ(root.hitTest({60, 140}), &over);
    EXPECT_EQ(root.hitTest({140, 140}), &under);
    turned.mask = Rect{0, 0, 20, 100};
    EXPECT_EQ(root.hitTest({60, 140}), &under);
    under.touchable = false;
    EXPECT_EQ(root.hitTest({60, 140}), nullptr);

    turned.touched.connect(
        root, [&](const Touch& touch) { heard.emplace_back(&touch.target == &over ? "bubbled" : "?"); });
    engine.setViewport({1000, 0, 320, 568});
    // The viewport is half the stage's size and starts at 1000, so this is stage point (60, 110),
    // or (10, 40) in the turned node and inside its mask. The box is hit and the touch climbs to
    // its parent.
    point(Phase::Down, {1030, 55});
    EXPECT_THAT(heard, ElementsAre("bubbled"));
}

// Leaving the button, starting outside it, a cancelled touch and a disabled button all give no
// tap.
TEST_F(Input, AButtonTriggersOnlyForATouchThatEndsOnIt) {
    auto& button = root.add<Button>(Size{100, 100});
    button.triggered.connect(root, say("tap"));
    drag({50, 50}, {200, 50});
    drag({200, 50}, {50, 50});
    point(Phase::Down, {50, 50});
    cancelTouch();
    point(Phase::Up, {50, 50});
    button.setEnabled(false);
    tap({50, 50});
    EXPECT_THAT(heard, IsEmpty());

    button.setEnabled(true);
    point(Phase::Down, {95, 95});
    // The button shrinks under the finger to 80 by 80, which leaves (95, 95) outside. The touch
    // began on it at full size and must still count.
    button.setScale(0.8F);
    point(Phase::Down, {10, 10}, 1);
    point(Phase::Up, {95, 95});
    EXPECT_THAT(heard, ElementsAre("tap"));
    // The second finger is still on the button, so lifting the first one gives the tap but does
    // not release it.
    EXPECT_TRUE(button.isDown());
}

// Removal ends the touch for good. Without that, a node put back under a resting finger would
// trigger for a press it had already lost.
TEST_F(Input, ABorrowedNodeThatComesBackHearsNoMoreOfItsTouch) {
    Button pooled{Size{100, 100}};
    pooled.triggered.connect(root, say("tap"));
    root.addChild(pooled);
    point(Phase::Down, {50, 50});
    pooled.removeFromParent();
    root.addChild(pooled);
    point(Phase::Up, {50, 50});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Input, SwipesGoByTheirDominantAxis) {
    SwipeRecognizer swipes{addBox(root)};
    std::optional<Point> swiped;
    swipes.swiped.connect(root, [&](Point offset) { swiped = offset; });
    swipes.rejected.connect(root, say("rejected"));
    // The lesser axis is set to 0 in the result. The pair 40 and 41 is too close to a diagonal,
    // and 8 is too short, so these two are rejected.
    const std::vector<std::pair<Point, std::optional<Point>>> cases{
        {{30, 10}, Point{30, 0}}, {{10, -30}, Point{0, -30}}, {{40, 41}, {}}, {{8, 0}, {}}};
    for (const auto& [offset, expected] : cases) {
        swiped.reset();
        drag({50, 50}, Point{50, 50} + offset);
        EXPECT_EQ(swiped, expected);
    }
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(Input, ARadioGroupAlwaysHasOneSelected) {
    auto& first = root.add<ToggleButton>(Size{100, 100});
    auto& second = root.addAt<ToggleButton>({100, 0}, Size{100, 100});
    ToggleGroup group;
    group.addItem(first);
    group.addItem(second);
    group.change.connect(root, say("change"));
    tap({150, 50});
    // Tapping the selected button again neither deselects it nor reports a change.
    tap({150, 50});
    EXPECT_TRUE(second.isSelected() && !first.isSelected());
    EXPECT_EQ(heard.size(), 1U);
    // Taking the selection away from one passes it to the other, as the group may not be left
    // without any.
    second.setSelected(false);
    EXPECT_TRUE(first.isSelected());
    EXPECT_EQ(group.selectedIndex(), 0);
}

TEST_F(Input, AListScrollsNoFurtherThanItsEnds) {
    auto& list = root.add<HorizontalList>(Size{150, 100}, 110);
    list.addItem<Quad>(Size{100, 100}, WHITE);
    const Quad& last = list.addItem<Quad>(Size{100, 100}, WHITE);
    drag({140, 50}, {0, 50});
    // Gives the list half a second to settle, after which its last item must be flush with the
    // right edge at 150.
    step(30);
    EXPECT_EQ(last.stageBounds().right(), 150);
}

TEST_F(Input, ModalPopUpsAndDialogsShieldWhatIsUnderThem) {
    root.add<Button>(Size{100, 100}).triggered.connect(root, say("tap"));
    engine.backButton.connect(root, say("back"));
    auto& popUp =
        popUps().addPopUp(std::make_unique<Container>(), std::make_unique<Quad>(engine.stageSize, BLACK));
    // The black quad spans the stage above the button and takes this tap, so it leaves no word.
    tap({50, 50});
    popUp.removeFromParent();

    outside.dialogs.push_back(
        {"", "", {"yes", "no"}, [this](int button) { heard.push_back(std::to_string(button)); }});
    // The step comes first so that the engine can notice the open dialog.
    step();
    tap({50, 50});
    // The back button answers the dialog with its last button, number 1, and the stage hears
    // nothing of it. With the dialog gone, the next tap and back get through.
    engine.onBackButton();
    tap({50, 50});
    engine.onBackButton();
    EXPECT_THAT(heard, ElementsAre("1", "tap", "back"));
}

} // namespace
} // namespace engine
