/*
 * Checks which nodes a scene lists for drawing, in what sequence, and with what transform and
 * opacity. Each test builds a small tree under the scene's root, calls BuildDrawList and compares
 * the result, mostly by node name. The list depends on the tree's state at the moment of the call,
 * so tests change a node and build again to see the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {
namespace {

// Reads the name through each item's node pointer, so the nodes must still be alive when this
// runs.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const auto& item : items) names.push_back(item.node->Name());
    return names;
}

TEST(DrawListTest, ListsVisibleDrawablesByLayerThenOrderThenTreeOrder) {
    Scene scene;
    Node& root = scene.Root();
    Node& background = root.AddChild("background");
    background.AddImage("town_bg");
    Node& group = root.AddChild("group");  // draws nothing itself
    group.AddChild("a").AddImage("a");
    group.AddChild("b").AddText("b");
    Node& overlay = root.AddChild("overlay");
    overlay.AddImage("black");
    // Order 101 moves this node behind the default order 0, so "overlay" is listed after siblings
    // added later, such as "hidden" once that is shown.
    overlay.SetSorting(0, 101);
    Node& first = root.AddChild("first");
    first.AddImage("x");
    first.SetSorting(0, -1);
    Node& top = root.AddChild("top");
    top.AddImage("x");
    // The layer is compared before the order: layer 3 with order 0 still comes after layer 0 with
    // order 101.
    top.SetSorting(3, 0);
    Node& hidden = root.AddChild("hidden");
    hidden.AddImage("x");
    hidden.SetActive(false);
    Node& clear = root.AddChild("clear");
    // Zero opacity drops the whole subtree: "underClear" has an image and full opacity of its own,
    // yet must not be listed.
    clear.SetOpacity(0.0f);
    clear.AddChild("underClear").AddImage("x");

    EXPECT_EQ(Names(scene.BuildDrawList()), (std::vector<std::string>{"first", "background", "a", "b", "overlay", "top"}));
    // Rebuilding reflects changes.
    overlay.SetSorting(0, 99);
    // Order 99 is still above the default 0, so "hidden" lands between "b" and "overlay".
    hidden.SetActive(true);
    EXPECT_EQ(Names(scene.BuildDrawList()),
              (std::vector<std::string>{"first", "background", "a", "b", "hidden", "overlay", "top"}));
}

TEST(DrawListTest, WithoutOwnSortingTreeOrderIsDrawOrderFrameAfterFrame) {
    Scene scene;
    Node& panel = scene.Root().AddChild("panel");
    panel.AddImage("panel");
    panel.AddChild("icon").AddImage("icon");
    scene.Root().AddChild("label").AddText("hi");
    // Building repeatedly without changes must neither pile up items nor reorder them.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Names(scene.BuildDrawList()), (std::vector<std::string>{"panel", "icon", "label"}));
    }
    panel.SetActive(false);
    EXPECT_EQ(Names(scene.BuildDrawList()), (std::vector<std::string>{"label"}));
}

TEST(DrawListTest, ItemsCarryTheWorldTransformAndTheMultipliedOpacity) {
    Scene scene;
    Node& parent = scene.Root().AddChild("parent");
    parent.SetPosition(100, -200);
    parent.SetOpacity(0.5f);
    Node& child = parent.AddChild("child");
    child.SetPosition(10, 0);
    child.SetScale({2.0f, 3.0f});
    child.SetOpacity(0.5f);
    child.AddImage("x");
    const auto& list = scene.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const DrawItem& item = list[0];
    EXPECT_FLOAT_EQ(item.opacity, 0.25f);
    // The local origin maps to the node's centre: 540 + 100 + 10 = 650 and 960 - 200 + 0 = 760.
    // The child's own scale of 2 by 3 does not move it, and shows up in a and d instead.
    const Vec2 centre = item.world.Apply({0, 0});
    EXPECT_FLOAT_EQ(centre.x, 650.0f);
    EXPECT_FLOAT_EQ(centre.y, 760.0f);
    EXPECT_FLOAT_EQ(item.world.a, 2.0f);
    EXPECT_FLOAT_EQ(item.world.d, 3.0f);
    // The same transform the hit-test and WorldRect use.
    const Affine world = child.WorldTransform();
    EXPECT_FLOAT_EQ(world.tx, item.world.tx);
    EXPECT_FLOAT_EQ(world.ty, item.world.ty);
}

}  // namespace
}  // namespace delvyn
