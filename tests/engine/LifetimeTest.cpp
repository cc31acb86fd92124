/*
 * Checks when callbacks, nodes, loads and screens stop living in the engine. A test builds a small
 * tree under root, removes or destroys part of it, and lets frames pass with step(). Callbacks add
 * words to heard, so the order of events can be checked as well as their absence.
 */
#include "EngineFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Clocks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenNavigator.h"

namespace engine {
namespace {

using Lifetimes = EngineFixture;

TEST_F(Lifetimes, NothingFiresIntoARemovedSubtreeEvenInTheSameFrame) {
    auto& panel = root.add<Container>();
    Quad& inner = addBox(panel);
    Signal<> signal;
    // Set up ahead of the others, so that the panel is gone before the zero-length tween and the
    // timeline get their turn in the same frame.
    delayedCall(root, 0s, [&] {
        panel.removeFromParent();
        signal.send();
    });
    tween(inner, 0s).then(say("tween"));
    Timeline{inner}.call(say("timeline"));
    everyFrame(inner, say("frame"));
    signal.connect(inner, say("signal"));
    startTimer(inner, 100ms, 1, say("timer"));
    step(30);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Lifetimes, ANodeThatRemovesItselfIsFreedAtTheEndOfTheFrame) {
    struct Witness : Container {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    auto& node = root.add<Witness>();
    const std::weak_ptr<int> token = node.token;
    const Ref<Witness> ref = node;
    delayedCall(node, 0s, [&] {
        node.removeFromParent();
        // The Ref empties as soon as the node is removed, but the memory has to last until the
        // callback running on that node has returned.
        EXPECT_FALSE(ref);
        EXPECT_FALSE(token.expired());
    });
    step();
    EXPECT_TRUE(token.expired());
}

TEST_F(Lifetimes, ABorrowedNodeOutlivesItsContainerAndAMovedOneItsOldParent) {
    Quad borrowed{{1, 1}, WHITE};
    auto& panel = root.add<Container>();
    panel.addChild(borrowed);
    Quad& moved = addBox(panel);
    root.addChild(moved);
    borrowed.removedFromStage.connect(borrowed, say("left"));
    delayedCall(moved, 0.1s, say("moved"));
    panel.removeFromParent();
    step(10);
    EXPECT_THAT(heard, ElementsAre("left", "moved"));
    EXPECT_EQ(borrowed.parent(), nullptr);
}

TEST_F(Lifetimes, ListenersMayChangeDuringASend) {
    Signal<> signal;
    Lifetime second;
    signal.connectOnce(root, [&] {
        heard.emplace_back("first");
        second.end();
        signal.connect(root, say("late"));
    });
    second = signal.connect(root, say("second"));
    signal.connect(root, say("third"));
    signal.send();
    signal.send();
    // The first send skips "second", ended before its turn, and "late", connected during the send.
    // The next one skips "first", which connectOnce has used up.
    EXPECT_THAT(heard, ElementsAre("first", "third", "third", "late"));
}

TEST_F(Lifetimes, ALoadEndsWithItsStoreOrItsOwner) {
    std::optional<AssetStore> dropped{std::in_place};
    AssetStore kept;
    auto& owner = root.add<Container>();
    dropped->enqueue("/assets/icon.png");
    kept.enqueue("/assets/icon.png");
    // Here the store goes while root stays; in the next load the owner goes while the store stays.
    dropped->loadQueue(root, [this](double) { heard.emplace_back("dropped"); });
    kept.loadQueue(owner, [this](double) { heard.emplace_back("ownerless"); });
    dropped.reset();
    owner.removeFromParent();
    step(3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Lifetimes, TheOldScreenAndItsPopUpsAreGoneBeforeTheNewOneIsBuilt) {
    struct Leaving : Screen {
        // Would also stop the fade of Arriving if that screen were built first, and alpha would
        // not reach 0.5.
        void onRemovedFromStage() override { killAllTweens(); }
    };
    struct Arriving : Screen {
        Arriving() { tween(*this, 0.1s).fadeTo(0.5F); }
    };
    auto& navigator = root.add<ScreenNavigator>();
    navigator.addScreen<Leaving>("old", {{"complete", "new"}});
    navigator.addScreen<Arriving>("new", {{"complete", "old"}});
    navigator.showScreen("old");
    popUps().addPopUp(std::make_unique<Container>(), std::make_unique<Container>());

    auto& old = dynamic_cast<Screen&>(*navigator.childList().front());
    old.dispatchEvent("unmapped");
    EXPECT_EQ(navigator.activeScreenId(), "old");
    old.dispatchEvent("complete");
    // The new screen maps "complete" to "old", so a repeated event that counted would lead back.
    old.dispatchEvent("complete");
    step(10);
    EXPECT_EQ(navigator.activeScreenId(), "new");
    EXPECT_EQ(navigator.childList().front()->alpha, 0.5F);
    EXPECT_THAT(popUps().childList(), IsEmpty());
}

} // namespace
} // namespace engine
