// The armory in the inn's page: sections by dungeon with the shipped map of tiles, locked while
// the dungeon's unlock zone is, tiles of the gear the player has seen, and the gear page from
// which any of it is worn again at +0.
// The test catalogue adds a second weapon (3, Chipped Hatchet, damage 1234 with a poison) to the
// two worn items; the player has seen 1, 2 and 3, wears 1 and 2, and has the weapon at +2.
#include <gtest/gtest.h>

#include "TownTestWorld.h"
#include "shell/SlideOutScreenController.h"
#include "town/ArmoryDisplayController.h"
#include "town/ArmoryPageController.h"
#include "town/ArmorySectionController.h"
#include "town/ArmorySelectMenuController.h"
#include "town/ArmoryTileController.h"
#include "town/InnController.h"

namespace delvyn::test {
namespace {

// Works on the real inn page of the town world: a test opens the armory through the book, then
// reads its sections, tiles and gear page, or taps their buttons.
class ArmoryTest : public TownTest {
protected:
    // Both references point at objects that already exist once the base fixture is built, and
    // armory is reached through inn, so inn must be declared before it.
    ArmoryTest() : inn(world.Get<InnController>()), armory(inn.Armory()) {
        Json content = TownTestContent();
        // Added to the base content, so the two worn items stay in the catalogue beside it. Its
        // StatusID 4 refers to the status row pushed below.
        content["loot"].push_back({{"LootID", 3},
                                   {"Name", "Chipped Hatchet"},
                                   {"Rarity", 1},
                                   {"Value", 5},
                                   {"LootType", 0},
                                   {"WeaponType", 2},
                                   {"Damage", 1234},
                                   {"StatusID", 4}});
        content["statuses"].push_back({{"StatusID", 4}, {"StatusType", 1}, {"Level", 1}});
        // A fatal assertion cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(catalogue.LoadDocument(content));
        Player record = TownTestPlayer();
        // The seen gear is kept as text holding a list of loot ids, not as a container.
        record.SeenEquipment = "[1,2,3]";
        // Gives the equip test an upgrade to lose: from +2 to +0.
        record.DamageBoost = 2;
        SetUpPlayer(record);
    }

    // Takes the player's own way in, by the button in the book, after a second for the page to
    // arrive. The assertion ends only this helper, not the test that called it.
    void OpenInn() {
        town.ShowInnMenu();
        Advance(1.0);
        inn.Root().Find("book/armoryButton")->GetButton()->onTap();
        ASSERT_TRUE(armory.Root().ActiveInHierarchy());
    }
    // Gives null when no section has that dungeon. The pointer is borrowed from the list, so the
    // tests look a section up again each time instead of keeping it.
    const ArmorySectionController* Section(int dungeonID) const {
        for (const auto& section : armory.List().Sections()) {
            if (section->DungeonID() == dungeonID) return section.get();
        }
        return nullptr;
    }
    // Searches the hidden and locked sections too, so a tile can be found for an id that the
    // catalogue lacks, such as 4.
    const ArmoryTileController* Tile(int lootID) const {
        for (const auto& section : armory.List().Sections()) {
            for (const auto& tile : section->Tiles()) {
                if (tile->LootID() == lootID) return tile.get();
            }
        }
        return nullptr;
    }

    InnController& inn;
    ArmoryPageController& armory;
};

TEST_F(ArmoryTest, SectionsFollowTheirDungeonsAndTilesTheGearSeen) {
    OpenInn();
    // The armory is a part of the inn's page, so opening it changes neither the current page nor
    // the header.
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::Inn);
    EXPECT_EQ(inn.Root().Find("headerText")->GetText()->Text(), "INN");
    ASSERT_NE(Section(1), nullptr);
    EXPECT_TRUE(Section(1)->IsShown());
    EXPECT_FALSE(Section(1)->IsLocked()) << "zone 1 is complete";
    EXPECT_TRUE(Section(2)->IsShown());
    EXPECT_TRUE(Section(2)->IsLocked()) << "zone 4 is locked";
    // The section object exists even so: hidden is a different state from locked, which is shown.
    EXPECT_FALSE(Section(5)->IsShown()) << "the test catalogue has no dungeon 5";

    for (int id : {1, 2, 3}) {
        // Adds the id to any failure message from this pass of the loop.
        SCOPED_TRACE(id);
        ASSERT_NE(Tile(id), nullptr);
        EXPECT_TRUE(Tile(id)->IsSeen());
        EXPECT_TRUE(Tile(id)->Root().GetButton()->interactable);
    }
    EXPECT_EQ(Tile(3)->Root().Find("rarityFrame")->GetImage()->sprite, "frame_rare");
    EXPECT_FALSE(Tile(4)->IsSeen()) << "not in this catalogue";
    EXPECT_FALSE(Tile(4)->Root().GetButton()->interactable);
    EXPECT_TRUE(Tile(4)->Root().Find("lockIcon")->ActiveSelf());
}

TEST_F(ArmoryTest, ANewlySeenItemGetsItsTileWhenTheArmoryOpensAgain) {
    Player record = TownTestPlayer();
    record.SeenEquipment = "[1,2]";
    // Replaces the record from the constructor before the inn opens, so item 3 starts out unseen.
    SetUpPlayer(record);
    OpenInn();
    EXPECT_FALSE(Tile(3)->IsSeen());
    players.SeeEquipmentByID(3);
    // Seeing the item changes only the record; this sets the page up anew, as an opening would.
    armory.Setup();
    EXPECT_TRUE(Tile(3)->IsSeen());
}

TEST_F(ArmoryTest, TheGearPageShowsTheItemAndOffersNoEquipForTheWornOne) {
    OpenInn();
    armory.GoToArmoryDisplay(1);
    ASSERT_TRUE(armory.OnDisplay());
    EXPECT_FALSE(armory.List().Root().ActiveSelf());
    EXPECT_TRUE(armory.Display().IsWorn());
    EXPECT_FALSE(armory.Display().EquipOffered());
    // Called directly, past the button that is not offered, to show that the method itself refuses
    // the worn item.
    armory.Display().EquipGear();
    EXPECT_FALSE(confirm.IsOpen()) << "the worn item is not offered";

    armory.GoToArmoryDisplay(3);
    EXPECT_EQ(armory.Display().ValueText(), "1,234");
    EXPECT_FALSE(armory.Display().StatusText().empty());
    EXPECT_EQ(armory.Display().StatusText().find('<'), std::string::npos) << "no colour tags";
    EXPECT_EQ(armory.Display().Root().Find("typeIcon")->GetImage()->sprite, ArmoryDisplayController::SWORD_PICTURE);
    EXPECT_TRUE(armory.Display().EquipOffered());
}

TEST_F(ArmoryTest, EquippingAnotherItemAfterTheQuestionResetsTheSlotToPlusZero) {
    OpenInn();
    Tile(3)->Root().GetButton()->onTap();
    ASSERT_TRUE(armory.OnDisplay());
    armory.Display().EquipGear();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to equip this gear? \nYour gear upgrade will be reset to +0.");
    EXPECT_EQ(Current().WeaponID, 1) << "nothing changes before the answer";
    // The second call stands for a double tap and must change nothing more.
    confirm.ConfirmButton();
    confirm.ConfirmButton();
    EXPECT_EQ(Current().WeaponID, 3);
    EXPECT_EQ(Current().DamageBoost, 0);
    EXPECT_EQ(Current().ArmorID, 2) << "the other slot keeps its gear";
    // Loaded afresh from storage, so this does not merely repeat the check on the player in
    // memory.
    EXPECT_EQ(players.LoadLocalPlayer()->WeaponID, 3) << "saved on the device";
    EXPECT_FALSE(armory.Display().EquipOffered()) << "the page is set up again";

    // Back to the old weapon: it starts at +0 too, whatever it was worth before.
    armory.GoToArmoryDisplay(1);
    // Item 1 was at +2 when it was taken off; the 0 below shows that this was not kept for it.
    armory.Display().EquipGear();
    confirm.ConfirmButton();
    EXPECT_EQ(Current().WeaponID, 1);
    EXPECT_EQ(Current().DamageBoost, 0);
}

TEST_F(ArmoryTest, TheInnsBackButtonLeadsFromAGearPageToTheListThenToTheBookThenOut) {
    OpenInn();
    armory.GoToArmoryDisplay(2);
    // One button serves all three levels, and what a tap does depends on what is open: the gear
    // page, the list or the book.
    Node& back = *inn.Root().Find("backButton");
    back.GetButton()->onTap();
    EXPECT_FALSE(armory.OnDisplay());
    EXPECT_TRUE(armory.List().Root().ActiveInHierarchy());
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::Inn);
    back.GetButton()->onTap();
    EXPECT_FALSE(armory.Root().ActiveInHierarchy());
    EXPECT_TRUE(inn.Root().Find("book")->ActiveInHierarchy());
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::Inn);
    back.GetButton()->onTap();
    // The page slides out first; it stops being the current one only after that.
    Advance(1.0);
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::None);
}

TEST_F(ArmoryTest, TheListScrollsWithinItsWindowOnceItIsTallerThanIt) {
    OpenInn();
    // A negative amount moves towards the end of the list. The offset runs from 0 at the top down
    // to a lowest value below zero.
    armory.List().Scroll(-500.0f);
    EXPECT_EQ(armory.List().ScrollOffset(), 0.0f) << "three locked sections and one open fit in the window";

    // Three open sections of two rows each do not.
    Player record = TownTestPlayer();
    record.PlayerZones[3].PlayerZoneStatus = ZoneStatus::Unlocked;
    record.PlayerZones[5].PlayerZoneStatus = ZoneStatus::Unlocked;
    SetUpPlayer(record);
    // Lays the list out from the new record; its height, and so its lowest offset, depends on
    // which sections are open.
    armory.Setup();
    ArmorySelectMenuController& list = armory.List();
    list.Scroll(500.0f);
    EXPECT_EQ(list.ScrollOffset(), 0.0f) << "not above its top";
    // Far more than any list is tall, so the offset lands on its limit without the test knowing
    // the height.
    list.Scroll(-100000.0f);
    EXPECT_LT(list.ScrollOffset(), 0.0f);
    const float lowest = list.ScrollOffset();
    list.Scroll(-10.0f);
    // Exact equality holds because both scrolls are cut off at the same limit.
    EXPECT_EQ(list.ScrollOffset(), lowest) << "not past its end";
    EXPECT_TRUE(Section(1)->IsShown());
    // IsShown tells whether the section belongs in the list, while the node's own state follows
    // the window, so the two differ here.
    EXPECT_FALSE(Section(1)->Root().ActiveSelf()) << "scrolled above the window, the first section is not drawn";
    EXPECT_TRUE(Section(4)->Root().ActiveSelf()) << "the last one is";
    list.Scroll(100000.0f);
    EXPECT_TRUE(Section(1)->Root().ActiveSelf());
}

}  // namespace
}  // namespace delvyn::test
