/*
 * Drives taps and drags through a scene and checks which node receives them. Buttons made by the
 * fixture append their name to a shared list when tapped, so a test can tell both who was hit and
 * in what sequence. HitTest reports the node under a point, while DispatchTap also runs its
 * handler and returns whether the tap was handled, blocked or missed. Drags go through BeginDrag,
 * DispatchDrag and EndDrag, where the first picks the target that the others use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {
namespace {

// Centre of the canvas, where every test button sits unless moved.
constexpr float CX = Scene::CANVAS_WIDTH / 2;
constexpr float CY = Scene::CANVAS_HEIGHT / 2;

// Holds the scene and the tap log that the button handlers write to through the captured fixture
// pointer.
class InputTest : public ::testing::Test {
protected:
    Scene scene;
    std::vector<std::string> taps;

    // A new button sits at its parent's origin, so buttons placed directly under the root overlap
    // at the canvas centre and compete for the same tap. The name is captured by copy because the
    // handler runs long after this call has returned.
    Node& MakeButton(Node& parent, const std::string& name, float w = 200, float h = 100) {
        Node& node = parent.AddChild(name);
        node.SetSize(w, h);
        node.AddButton([this, name] { taps.push_back(name); });
        return node;
    }
};

TEST_F(InputTest, TheTopMostButtonTakesTheTap) {
    Node& low = MakeButton(scene.Root(), "low");
    Node& later = MakeButton(scene.Root(), "later");
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    EXPECT_EQ(taps.back(), "later");  // same sorting: the later sibling is on top

    low.SetSorting(0, 5);  // a higher order wins over tree order
    EXPECT_EQ(scene.HitTest(CX, CY), &low);
    later.SetSorting(1, 0);  // a higher layer wins over any order
    EXPECT_EQ(scene.HitTest(CX, CY), &later);

    Node& panel = scene.Root().AddChild("panel");
    panel.SetSorting(2, 0);
    Node& inside = MakeButton(panel, "inside");  // inherits the panel's layer
    EXPECT_EQ(scene.HitTest(CX, CY), &inside);
}

// The 200 by 100 button reaches 100 to each side and 50 up and down from the centre. Offsets of
// 101 and 51 are therefore just outside, while 99 and 49 are just inside.
TEST_F(InputTest, TapsOutsideEveryButtonMiss) {
    MakeButton(scene.Root(), "button");
    EXPECT_EQ(scene.DispatchTap(CX + 101, CY), TapOutcome::Missed);
    EXPECT_EQ(scene.DispatchTap(CX, CY - 51), TapOutcome::Missed);
    EXPECT_EQ(scene.DispatchTap(CX + 99, CY + 49), TapOutcome::Handled);
}

// "below" is the lowest of the four, so it gets the tap only if the hidden button, the one in a
// hidden group and the disabled one all let it pass through instead of swallowing it.
TEST_F(InputTest, InactiveAndNonInteractableButtonsNeverTakeTaps) {
    MakeButton(scene.Root(), "below");
    Node& hidden = MakeButton(scene.Root(), "hidden");
    Node& group = scene.Root().AddChild("group");
    MakeButton(group, "inHiddenGroup");
    Node& disabled = MakeButton(scene.Root(), "disabled");
    hidden.SetActive(false);
    group.SetActive(false);
    disabled.GetButton()->interactable = false;
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    EXPECT_EQ(taps, (std::vector<std::string>{"below"}));
}

// Without a button of its own the blocker still counts as the hit node, but the outcome is Blocked
// and no handler runs. A button added after it lies above it and works as usual.
TEST_F(InputTest, ABlockerSwallowsTapsForEverythingBelowIt) {
    MakeButton(scene.Root(), "below");
    Node& blocker = scene.Root().AddChild("tapBlocker");
    blocker.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    blocker.SetBlocksTaps(true);
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Blocked);
    EXPECT_EQ(scene.HitTest(CX, CY), &blocker);
    MakeButton(scene.Root(), "above");
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    blocker.SetActive(false);
    scene.Find("above")->Destroy();
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    EXPECT_EQ(taps, (std::vector<std::string>{"above", "below"}));

    // This switch overrides the hit: "below" is still active under the point, yet the log stays at
    // two entries.
    scene.SetBlockAllTaps(true);
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Blocked);
    EXPECT_EQ(taps.size(), 2u);
}

// Destroying the menu also destroys the button that holds the handler, so the dispatch has to keep
// the running handler alive by itself. Reading the copied string after Destroy exercises exactly
// that, since the string lives inside the handler. The second tap at the same point then reaches
// the new button.
TEST_F(InputTest, AHandlerMayDestroyItsOwnNodeAndOpenAnother) {
    Node& menu = scene.Root().AddChild("menu");
    Node& close = menu.AddChild("closeButton");
    close.SetSize(100, 100);
    std::string captured = "still alive";
    close.AddButton([&, captured] {
        menu.Destroy();                    // takes the button and this handler's node with it
        taps.push_back(captured);          // the handler itself must survive that
        MakeButton(scene.Root(), "next");  // and may build the next screen
    });
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    EXPECT_EQ(scene.Find("menu"), nullptr);
    EXPECT_EQ(scene.DispatchTap(CX, CY), TapOutcome::Handled);
    EXPECT_EQ(taps, (std::vector<std::string>{"still alive", "next"}));
}

// The holder's scale turns 100 by 20 into 200 by 40, and the quarter turn makes that 40 by 200. A
// test against the unturned rectangle would get both points wrong: 95 below the centre would miss
// and 30 to the right would hit.
TEST_F(InputTest, TapsHitTheScaledAndRotatedRectangleThatIsDrawn) {
    Node& holder = scene.Root().AddChild("holder");
    holder.SetPosition(200, 0);
    holder.SetScale(2.0f);
    Node& card = MakeButton(holder, "card", 100, 20);
    card.SetRotation(90.0f);
    // On the canvas: centred at (740, 960), 40 wide and 200 tall.
    EXPECT_EQ(scene.HitTest(740, 960 + 95), &card);
    EXPECT_EQ(scene.HitTest(740 + 30, 960), nullptr);
    const Rect rect = card.WorldRect();
    EXPECT_NEAR(rect.Center().x, 740.0f, 1e-3f);
    EXPECT_NEAR(rect.w, 40.0f, 1e-3f);
    EXPECT_NEAR(rect.h, 200.0f, 1e-3f);
}

TEST_F(InputTest, DragsGoToTheHandlerWhereTheDragBegan) {
    Node& map = scene.Root().AddChild("map");
    map.SetSize(800, 800);
    Vec2 moved;
    int ended = 0;
    // The drag handler reports movement as deltas, which are summed here, and its onEnd is set
    // separately on the returned object.
    map.AddDragHandler([&](float dx, float dy) { moved = moved + Vec2{dx, dy}; }).onEnd = [&] { ++ended; };
    EXPECT_FALSE(scene.BeginDrag(10, 10));  // outside the map
    EXPECT_TRUE(scene.BeginDrag(CX, CY));
    EXPECT_TRUE(scene.DispatchDrag(5, -3));
    EXPECT_TRUE(scene.DispatchDrag(1, 1));
    scene.EndDrag();
    EXPECT_EQ(moved, (Vec2{6, -2}));
    EXPECT_EQ(ended, 1);

    // Without a begun drag the top-most handler takes it; a hidden map takes none.
    EXPECT_TRUE(scene.DispatchDrag(1, 0));
    // The handler is looked up at each dispatch when no drag was begun, so hiding the map takes
    // effect at once and the sum stays at (7, -2).
    map.SetActive(false);
    EXPECT_FALSE(scene.DispatchDrag(1, 0));
    EXPECT_EQ(moved, (Vec2{7, -2}));
}

// The drag must not keep using a target that is gone: further movement reports false, and ending
// the drag has to cope with the missing target.
TEST_F(InputTest, ADragTargetDestroyedMidDragIsDropped) {
    Node& map = scene.Root().AddChild("map");
    map.SetSize(800, 800);
    map.AddDragHandler([](float, float) {});
    ASSERT_TRUE(scene.BeginDrag(CX, CY));
    map.Destroy();
    EXPECT_FALSE(scene.DispatchDrag(1, 1));
    scene.EndDrag();
}

// The overlay is a later sibling and covers the canvas, so it is found before the map and, having
// no drag handler, ends the search.
TEST_F(InputTest, ABlockerAboveTheMapStopsADragFromStarting) {
    Node& map = scene.Root().AddChild("map");
    map.SetSize(800, 800);
    map.AddDragHandler([](float, float) {});
    Node& overlay = scene.Root().AddChild("overlay");
    overlay.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    overlay.SetBlocksTaps(true);
    EXPECT_FALSE(scene.BeginDrag(CX, CY));
}

}  // namespace
}  // namespace delvyn
