/*
 * Checks how a status icon on a scene node is shown and hidden. After AttachTo, an icon that was
 * never set hides itself as soon as its node is active; SetSpriteByType shows the picture for a
 * type and RemoveStatusSprite hides it. The pictures come from the StatusUtility of a World, or
 * from defaults without one.
 */
#include <gtest/gtest.h>

#include "content/StatusSpriteController.h"
#include "content/StatusUtility.h"
#include "platform/World.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"

namespace delvyn {
namespace {

TEST(StatusSpriteController, ANeverSetIconHidesItselfWhenItsScreenStarts) {
    Node card("card");
    Node& icon = card.AddChild("statusIcon");
    // The card is inactive while the controller is attached, so the icon starts, and hides, only
    // when the card is activated.
    card.SetActive(false);
    StatusSpriteController controller;
    controller.AttachTo(icon);
    card.SetActive(true);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(controller.WasSet());
}

TEST(StatusSpriteController, SetShowsTheTypesIconAndRemoveHidesIt) {
    World world;
    StatusUtility& utility = world.Add<StatusUtility>();
    std::array<Sprite, StatusUtility::STATUS_ICON_COUNT> icons;
    // Named by index, so that the checks below show that the type code is the index: Water is 5,
    // Bleed 6.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = Sprite{"icon" + std::to_string(i)};
    utility.SetStatusSprites(icons);

    Node card("card");
    Node& icon = card.AddChild("statusIcon");
    StatusSpriteController controller;
    controller.AttachTo(icon);
    EXPECT_FALSE(icon.ActiveSelf());

    controller.SetSpriteByType(StatusType::Water);
    EXPECT_TRUE(icon.ActiveInHierarchy());
    ASSERT_NE(icon.GetImage(), nullptr);
    EXPECT_EQ(icon.GetImage()->sprite, "icon5");

    controller.RemoveStatusSprite();
    EXPECT_FALSE(icon.ActiveSelf());

    // Once set, the icon no longer hides itself when its screen starts again.
    controller.SetSpriteByType(StatusType::Bleed);
    card.SetActive(false);
    card.SetActive(true);
    // Checks the whole hierarchy, since the icon is visible only if its card is active as well.
    EXPECT_TRUE(icon.ActiveInHierarchy());
    EXPECT_EQ(icon.GetImage()->sprite, "icon6");
}

TEST(StatusSpriteController, WithoutAWorldTheDefaultIconsAreUsed) {
    Node icon("statusIcon");
    StatusSpriteController controller;
    // No World exists in this test, so the sprite name has to come from the built-in defaults.
    controller.AttachTo(icon);
    controller.SetSpriteByType(StatusType::Fire);
    EXPECT_EQ(icon.GetImage()->sprite, "status_burn");
}

}  // namespace
}  // namespace delvyn
