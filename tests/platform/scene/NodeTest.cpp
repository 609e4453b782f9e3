/*
 * Checks the node tree itself: lookup by path, moving and removing nodes, sibling positions,
 * handles, and the values a node takes from its ancestors. The fixture builds one chain of three
 * nodes under the root, and the tests change one link of it and look at the effect further down.
 * Nodes are owned by their parent, so destroying one takes its subtree along, while removing one
 * hands the ownership to the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.h"

namespace delvyn {
namespace {

// The members are references into the tree and are initialised in declaration order, so the scene
// must stay first and each parent before its child.
class NodeTest : public ::testing::Test {
protected:
    Scene scene;
    Node& dungeon = scene.Root().AddChild("dungeon");
    Node& playerCard = dungeon.AddChild("playerCard");
    Node& healthText = playerCard.AddChild("healthText");
};

TEST_F(NodeTest, PathsNameOneNode) {
    EXPECT_EQ(scene.Find("dungeon/playerCard/healthText"), &healthText);
    EXPECT_EQ(scene.Root().Find("dungeon/playerCard"), &playerCard);
    EXPECT_EQ(dungeon.Find("playerCard/healthText"), &healthText);
    // An empty path names the node the search starts from, here the root. A path with a missing
    // step, or one that goes on below a leaf, gives null.
    EXPECT_EQ(scene.Find(""), &scene.Root());
    EXPECT_EQ(scene.Find("dungeon/missing/healthText"), nullptr);
    EXPECT_EQ(scene.Find("dungeon/playerCard/healthText/deeper"), nullptr);
    EXPECT_EQ(healthText.Path(), "dungeon/playerCard/healthText");
    EXPECT_EQ(scene.Find(healthText.Path()), &healthText);
}

TEST_F(NodeTest, MovingANodeKeepsItsSubtreeAndRefusesCycles) {
    Node& town = scene.Root().AddChild("town");
    playerCard.SetParent(town);
    EXPECT_EQ(scene.Find("town/playerCard/healthText"), &healthText);
    EXPECT_EQ(scene.Find("dungeon/playerCard"), nullptr);
    town.SetParent(healthText);  // under its own descendant: refused
    EXPECT_EQ(town.Parent(), &scene.Root());
    EXPECT_EQ(healthText.GetScene(), &scene);

    // The detached subtree stays alive as long as this pointer holds it, which is why healthText
    // can still be asked for its scene below. Its scene is null because the whole subtree has
    // left, not just the removed node.
    std::unique_ptr<Node> removed = town.RemoveChild(playerCard);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(healthText.GetScene(), nullptr);
    EXPECT_EQ(town.RemoveChild(healthText), nullptr);  // not its child
}

// The root starts with dungeon, a, b. Moving a to the end gives dungeon, b, a, and moving it to
// the front gives a, dungeon, b, so the others close up and keep their relative order.
TEST_F(NodeTest, SiblingOrderCanBeChanged) {
    Node& a = scene.Root().AddChild("a");
    Node& b = scene.Root().AddChild("b");
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(scene.Root().Child(2), &a);
    EXPECT_EQ(b.SiblingIndex(), 1);
    a.SetAsFirstSibling();
    EXPECT_EQ(scene.Root().Child(0), &a);
    EXPECT_EQ(dungeon.SiblingIndex(), 1);
}

// A handle to a descendant is cleared too, although Destroy was called on its parent.
TEST_F(NodeTest, HandlesReadNullOnceTheNodeIsDestroyed) {
    const NodeHandle card = playerCard.Handle();
    const NodeHandle text = healthText.Handle();
    EXPECT_EQ(card.Get(), &playerCard);
    playerCard.Destroy();
    EXPECT_FALSE(card);
    EXPECT_FALSE(text);
    EXPECT_EQ(dungeon.ChildCount(), 0u);
    scene.Root().Destroy();  // a root is owned elsewhere: ignored
    EXPECT_EQ(scene.Find("dungeon"), &dungeon);
}

TEST_F(NodeTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    EXPECT_TRUE(healthText.ActiveInHierarchy());
    dungeon.SetActive(false);
    // Hiding an ancestor leaves the node's own flag alone, so the node reappears when the ancestor
    // is shown again.
    EXPECT_TRUE(healthText.ActiveSelf());
    EXPECT_FALSE(healthText.ActiveInHierarchy());
    dungeon.SetActive(true);
    healthText.SetActive(false);
    EXPECT_TRUE(playerCard.ActiveInHierarchy());
    EXPECT_FALSE(healthText.ActiveInHierarchy());
}

TEST_F(NodeTest, WorldTransformComposesFromTheCanvasCentre) {
    dungeon.SetPosition(100, 0);
    dungeon.SetScale(2.0f);
    playerCard.SetPosition(10, 20);
    playerCard.SetSize(50, 30);
    const Rect rect = playerCard.WorldRect();
    // Centre: 540 + 100 + 2*10, 960 + 2*20; size doubled.
    EXPECT_FLOAT_EQ(rect.Center().x, 660.0f);
    EXPECT_FLOAT_EQ(rect.Center().y, 1000.0f);
    EXPECT_FLOAT_EQ(rect.w, 100.0f);
    EXPECT_FLOAT_EQ(rect.h, 60.0f);

    // The box is now 60 by 100 around (660, 1000). A point 45 below the centre is within the new
    // half height of 50, and a point 45 to the right is beyond the new half width of 30.
    playerCard.SetRotation(90.0f);  // a quarter turn swaps the bounding box's sides
    const Rect turned = playerCard.WorldRect();
    EXPECT_NEAR(turned.w, 60.0f, 1e-3f);
    EXPECT_NEAR(turned.h, 100.0f, 1e-3f);
    EXPECT_TRUE(playerCard.ContainsPoint({660.0f, 1045.0f}));   // inside the turned rectangle
    EXPECT_FALSE(playerCard.ContainsPoint({705.0f, 1000.0f}));  // inside the unturned one only

    dungeon.SetOpacity(0.5f);
    playerCard.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(playerCard.WorldOpacity(), 0.25f);
    // Values above the range are clamped when set, so 3 reads back as 1.
    playerCard.SetOpacity(3.0f);
    EXPECT_EQ(playerCard.Opacity(), 1.0f);
}

TEST_F(NodeTest, SortingIsInheritedUntilANodeSetsItsOwn) {
    dungeon.SetSorting(5, 101);
    EXPECT_EQ(healthText.EffectiveLayer(), 5);
    EXPECT_EQ(healthText.EffectiveOrder(), 101);
    // Layer and order are inherited separately: setting just the order leaves the layer coming
    // from the dungeon.
    healthText.SetOrder(99);
    EXPECT_EQ(healthText.EffectiveLayer(), 5);
    EXPECT_EQ(healthText.EffectiveOrder(), 99);
    healthText.InheritSorting();
    EXPECT_EQ(healthText.EffectiveOrder(), 101);
}

}  // namespace
}  // namespace delvyn
