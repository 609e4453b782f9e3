// The dungeon selection behind the wishing portal: plate states and unlocks, the endless plate,
// zone buttons, the portal's cards, entering a zone through the transition, and the replay button.
#include "audio/AudioPlayerController.h"
#include "common/RichTextColor.h"
#include "profile/PlayerStatistics.h"
#include "run/GameflowController.h"
#include "shell/LogPanelController.h"
#include "shell/NewTopBarController.h"
#include "shell/TownTopBarController.h"
#include "ui/CountingNumber.h"
#include "town/DungeonPlateContainerController.h"
#include "town/EndlessDungeonPlateController.h"
#include "town/MoveMapBackground.h"
#include "town/PurchasePopup.h"
#include "town/TownTestWorld.h"

namespace delvyn::test {
namespace {

using State = DungeonPlateController::State;

// Adds the steps shared by the selection tests to the town fixture. They work on the real
// controllers and call button handlers directly, so the screen must already be open and the plate
// or button present.
class DungeonSelectTest : public TownTest {
protected:
    // How far the run has got with the zone entered: "laid out 2 in town", "laid out 2 away", "dealt 2".
    std::string Run() {
        // The zone is checked first because its ID is read for the later answers. Being in the
        // dungeon outranks where the town stands, so "in town" and "away" describe a zone that is
        // laid out but not yet dealt.
        const GameflowController& run = world.Get<GameflowController>();
        if (!run.currentZone) return "nothing";
        const std::string zone = std::to_string(run.currentZone->ZoneID);
        if (run.InDungeon()) return "dealt " + zone;
        return "laid out " + zone + (town.IsShown() ? " in town" : " away");
    }

    // Plate gives null for a dungeon that has left the list, as a chosen one does, so this works
    // only while the plate is still listed.
    void TapPlate(int dungeonID) { Plate(dungeonID)->Root().GetButton()->onTap(); }
    void TapPortal() { portal.Root().Find("portalButton")->GetButton()->onTap(); }
    // Goes the whole way a player would and returns once the transition is over, which is when the
    // zone has been dealt. The zone has to be selected before the portal is tapped, since a portal
    // with no selection ignores the tap.
    void EnterZone(int dungeonID, int zoneID) {
        ChooseDungeon(dungeonID);
        ZoneButton(dungeonID, zoneID).SelectThisZone();
        TapPortal();
        ASSERT_TRUE(RunUntil([&] { return !world.Get<PortalTransitionController>().IsRunning(); }, 10.0));
    }
    // The path is relative to the plate's root and must exist, because the result is dereferenced
    // unchecked.
    Node& Part(const DungeonPlateController& plate, const char* path) const { return *plate.Root().Find(path); }

    // Filled by the hooks that EndlessEntryTest installs, in the order they are called.
    std::vector<std::string> entered;
};

// One row of the plate table: a level and two zone statuses go in, the state expected of dungeon
// 2's plate comes out. The name becomes the test's suffix, so it may hold only letters, digits and
// underscores.
struct PlateCase {
    const char* name;
    int level;
    ZoneStatus zone3;  // dungeon 2 needs it
    ZoneStatus zone4;  // dungeon 2's unlock zone
    State mire;
};

class PlateStateTest : public DungeonSelectTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(PlateStateTest, PlateFollowsTheUnlockZoneTheRequiredZoneAndTheLevel) {
    const PlateCase& c = GetParam();
    Player player = TownTestPlayer();
    player.Level = c.level;
    // The test player's zones are indexed from zero: element 2 is zone 3 and element 3 is zone 4.
    // They are set before the screen opens, because the plates take their state from them.
    player.PlayerZones[2].PlayerZoneStatus = c.zone3;
    player.PlayerZones[3].PlayerZoneStatus = c.zone4;
    SetUpPlayer(player);
    OpenDungeonSelect();

    const DungeonPlateController& mire = *Plate(2);
    EXPECT_EQ(mire.GetState(), c.mire);
    // An unlockable plate still wears the lock but can be tapped, which opens the purchase popup.
    // Exactly one of the three state nodes is active at a time.
    EXPECT_EQ(mire.IsTappable(), c.mire != State::Locked);
    EXPECT_EQ(Part(mire, "lockImage").ActiveSelf(), c.mire != State::Open);
    EXPECT_EQ(Part(mire, "lockedState").ActiveSelf(), c.mire == State::Locked);
    EXPECT_EQ(Part(mire, "unlockableState").ActiveSelf(), c.mire == State::Unlockable);
    EXPECT_EQ(Part(mire, "openState").ActiveSelf(), c.mire == State::Open);
    if (c.mire == State::Locked) {
        // The number shown is the level that makes the plate unlockable without the required zone,
        // as the row with level 9 confirms.
        EXPECT_EQ(Part(mire, "lockedState/levelText").GetText()->Text(), "9");
    }
    if (c.mire == State::Unlockable) {
        // The same prices are what the unlock tests below pay: 300 coins or 25 gems.
        EXPECT_EQ(Part(mire, "unlockableState/coinsText").GetText()->PlainText(), "300");
        EXPECT_EQ(Part(mire, "unlockableState/gemsText").GetText()->PlainText(), "25");
        EXPECT_EQ(Part(mire, "unlockableState/nameText").GetText()->Text(), "Duvezor Mire");
    }
    // The first dungeon is open; the one whose required zone nobody has stays locked at any level.
    EXPECT_EQ(Plate(1)->GetState(), State::Open);
    EXPECT_EQ(Plate(4)->GetState(), State::Locked);
}

// The required zone or the level is enough for Unlockable: level 5 with zone 3 complete, or level
// 9 with it incomplete. The unlock zone outranks both, so BoughtBefore is Open at level 5 with
// zone 3 locked.
INSTANTIATE_TEST_SUITE_P(
    Plates, PlateStateTest,
    testing::Values(
        PlateCase{"RequiredIncompleteBelowLevel", 5, ZoneStatus::Locked, ZoneStatus::Locked, State::Locked},
        PlateCase{"RequiredCompleteBelowLevel", 5, ZoneStatus::Complete, ZoneStatus::Locked, State::Unlockable},
        PlateCase{"RequiredIncompleteLevelReached", 9, ZoneStatus::Unlocked, ZoneStatus::Locked, State::Unlockable},
        PlateCase{"BoughtBefore", 5, ZoneStatus::Locked, ZoneStatus::Unlocked, State::Open},
        PlateCase{"UnlockZoneComplete", 99, ZoneStatus::Complete, ZoneStatus::Complete, State::Open}),
    [](const testing::TestParamInfo<PlateCase>& c) { return std::string(c.param.name); });

TEST_F(DungeonSelectTest, OpenPlateIsNewUntilItsUnlockZoneIsAttempted) {
    Player player = TownTestPlayer();
    // Zone 4 is dungeon 2's unlock zone, so this opens the plate while leaving the zone without an
    // attempt.
    player.PlayerZones[3].PlayerZoneStatus = ZoneStatus::Unlocked;
    SetUpPlayer(player);
    OpenDungeonSelect();
    EXPECT_TRUE(Part(*Plate(2), "openState/newImage").ActiveSelf());
    EXPECT_FALSE(Part(*Plate(1), "openState/newImage").ActiveSelf()) << "zone 1 has three attempts";
}

TEST_F(DungeonSelectTest, PlateShowsThePictureWhoseNameHoldsTheDungeonsName) {
    Player player = TownTestPlayer();
    player.PlayerZones[3].PlayerZoneStatus = ZoneStatus::Unlocked;
    SetUpPlayer(player);
    OpenDungeonSelect();
    // The match ignores case: the dungeon is called "Duvezor Mire" and the picture's name holds it
    // in lower case. Without a match the name is empty and the picture node is switched off.
    EXPECT_EQ(select.PictureFor(Plate(2)->GetDungeon()), "plate_duvezor mire");
    EXPECT_EQ(Part(*Plate(2), "openState/picture").GetImage()->sprite, "plate_duvezor mire");
    EXPECT_EQ(select.PictureFor(Plate(1)->GetDungeon()), "");
    EXPECT_FALSE(Part(*Plate(1), "openState/picture").ActiveSelf());
}

TEST_F(DungeonSelectTest, ListHoldsEndlessThenTheDungeonsInOrderThenComingSoon) {
    SetUpPlayer();
    OpenDungeonSelect();
    std::vector<std::string> names;
    // The order of the child nodes is the order on screen, so the names are read straight from the
    // tree.
    for (const auto& child : select.Root().Find("plates")->Children()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"endlessPlate", "dungeonPlate1", "dungeonPlate2", "dungeonPlate3",
                                               "dungeonPlate4", "comingSoonPlate0", "comingSoonPlate1"}));
    EXPECT_EQ(select.Root().Find("headerText")->GetText()->Text(), "SELECT DUNGEON");

    // The window holds seven plates; dragged up, the first goes away as it leaves the window at the
    // top rather than running over the header (as one past the seventh would run under the portal).
    Node& plates = *select.Root().Find("plates");
    EXPECT_TRUE(plates.Find("endlessPlate")->ActiveSelf());
    EXPECT_TRUE(plates.Find("comingSoonPlate1")->ActiveSelf());
    // A negative amount moves the list up. One spacing pushes just the first plate out, and the
    // seventh is still inside the window.
    select.ScrollPlates(-DungeonZoneSelectController::PLATE_SPACING);
    EXPECT_FALSE(plates.Find("endlessPlate")->ActiveSelf());
    EXPECT_TRUE(plates.Find("comingSoonPlate1")->ActiveSelf());
}

// firstVisitKey is the stored first-visit value: 1 during the first visit, 2 once a zone has been
// entered. plate says whether the endless plate is in the list at all, open whether it can be
// tapped.
struct EndlessCase {
    const char* name;
    int level;
    int firstVisitKey;
    bool plate;
    bool open;
};

class EndlessPlateTest : public DungeonSelectTest, public testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessPlateTest, EndlessPlateByLevelAndFirstVisit) {
    const EndlessCase& c = GetParam();
    Player player = TownTestPlayer();
    player.Level = c.level;
    SetUpPlayer(player);
    settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, c.firstVisitKey);
    int tutorials = 0;
    size_t highlights = 0;
    // Connected before the screen opens, because the event is raised during opening. Only the
    // number of highlighted nodes is kept.
    Connection tutorial = events.firstDungeonSelect.Connect([&](const std::vector<Node*>& objects) {
        ++tutorials;
        highlights = objects.size();
    });
    OpenDungeonSelect();

    EndlessDungeonPlateController* endless = select.GetEndlessPlate();
    // The plate and the tutorial exclude each other: when the plate is left out, the event comes
    // once with three nodes. The early return keeps the checks below from using a null plate.
    ASSERT_EQ(endless != nullptr, c.plate);
    EXPECT_EQ(tutorials, c.plate ? 0 : 1);
    if (!c.plate) {
        EXPECT_EQ(highlights, 3u);
        return;
    }
    EXPECT_EQ(endless->IsOpen(), c.open);
    EXPECT_EQ(endless->IsTappable(), c.open);
    EXPECT_EQ(endless->ShowsNew(), c.open) << "no endless attempt yet";
}

// The two level 1 rows differ only in the stored key, so the key decides whether the plate is
// there. Levels 9 and 10 stand on either side of the level that opens it.
INSTANTIATE_TEST_SUITE_P(Endless, EndlessPlateTest,
                         testing::Values(EndlessCase{"FirstVisitAtLevelOne", 1, 1, false, false},
                                         EndlessCase{"LevelOneAfterTheFirstZone", 1, 2, true, false},
                                         EndlessCase{"LevelNine", 9, 2, true, false},
                                         EndlessCase{"LevelTen", 10, 2, true, true}),
                         [](const testing::TestParamInfo<EndlessCase>& c) { return std::string(c.param.name); });

// ---- Unlocking ----

class UnlockTest : public DungeonSelectTest {
protected:
    // Completes zone 3 so that dungeon 2 can be bought, then taps its plate. The popup is left
    // open with zone 4 still locked, so a test goes on by picking a currency. The returned player
    // is the live one.
    Player& SetUpUnlockable(int coins, int gems) {
        Player player = TownTestPlayer();
        player.PlayerZones[2].PlayerZoneStatus = ZoneStatus::Complete;
        player.Coins = coins;
        player.Gems = gems;
        Player& current = SetUpPlayer(player);
        OpenDungeonSelect();
        EXPECT_EQ(Plate(2)->GetState(), State::Unlockable);
        TapPlate(2);
        EXPECT_TRUE(select.GetPurchasePopup().IsOpen());
        return current;
    }
    // Looks the zone up by its ID on every call, so it shows the status as it is now, also after a
    // purchase.
    ZoneStatus Zone4() { return players.GetPlayerZoneByZoneID(4)->PlayerZoneStatus; }
};

TEST_F(UnlockTest, UnlockingWithExactlyThePriceInCoinsLeavesNoneAndOpensThePlateWithABurst) {
    SetUpUnlockable(300, 0);
    // Taken as a base because the test player may already have spent coins; the check is on the
    // difference of 300.
    const int spentBefore = players.GetStatByName(PlayerStatistics::COINS_SPENT);
    // This click pays nothing yet. It raises the confirm dialog, whose own button makes the
    // purchase.
    select.GetPurchasePopup().OnCoinButtonClick();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::Confirm);
    EXPECT_EQ(confirm.ShownText(),
              "Offer 300 <color=#FFE400>COINS</color>\n to the Wishing Portal\nto unlock this DUNGEON?");
    EXPECT_EQ(Zone4(), ZoneStatus::Locked) << "nothing changes before the offer is confirmed";

    TownTopBarController& counters = world.Get<TownTopBarController>();
    // The top bar is set up before the purchase so that its counter starts from 300 and has
    // something to count down from.
    world.Get<NewTopBarController>().SetupTownTopBar(false);
    ASSERT_EQ(counters.CurrentCoins(), 300);
    confirm.ConfirmButton();
    // The purse is charged at once, while the counter on the bar follows in steps. Twelve steps
    // are enough to bring it from 300 to 0.
    EXPECT_EQ(Current().Coins, 0);
    Advance(CountingNumber::STEP_SECONDS * 12);
    EXPECT_EQ(counters.CurrentCoins(), 0) << "the top bar counts down to what is left";
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::COINS_SPENT), spentBefore + 300);
    EXPECT_EQ(Zone4(), ZoneStatus::Unlocked);
    ASSERT_FALSE(sender.sent.empty());
    // The last update sent carries both the lowered coins and the opened zone, so the payment and
    // what it bought are sent together.
    EXPECT_EQ(sender.sent.back().player.Coins, 0);
    EXPECT_EQ(sender.sent.back().player.FindPlayerZone(4)->PlayerZoneStatus, ZoneStatus::Unlocked);
    EXPECT_FALSE(select.GetPurchasePopup().IsOpen());
    EXPECT_FALSE(confirm.IsOpen());

    const DungeonPlateController& mire = *Plate(2);
    EXPECT_EQ(mire.GetState(), State::Open);
    Node& burst = Part(mire, "unlockBurst");
    EXPECT_TRUE(burst.ActiveSelf());
    EXPECT_EQ(burst.GetAnimator()->LastTrigger(), "burst");
    // The extra tenth of a second takes the time safely past the end of the burst, after which its
    // node is switched off.
    Advance(DungeonPlateController::BURST_SECONDS + 0.1);
    EXPECT_FALSE(burst.ActiveSelf());
}

TEST_F(UnlockTest, UnlockingWithGemsTakesTheGemPrice) {
    // 30 gems less the price of 25 leave the 5 expected below. With no coins in the purse, the gem
    // price alone has to be enough.
    SetUpUnlockable(0, 30);
    select.GetPurchasePopup().OnGemButtonClick();
    EXPECT_EQ(confirm.ShownText(),
              "Offer 25 <color=#A4B5FF>GEMS</color>\n to the Wishing Portal\nto unlock this DUNGEON?");
    TownTopBarController& counters = world.Get<TownTopBarController>();
    world.Get<NewTopBarController>().SetupTownTopBar(false);
    ASSERT_EQ(counters.DisplayGems(), 30);
    confirm.ConfirmButton();
    EXPECT_EQ(Current().Gems, 5);
    Advance(CountingNumber::STEP_SECONDS * 12);
    EXPECT_EQ(counters.DisplayGems(), 5) << "the top bar counts down to what is left";
    // The offer writes the price as a plain number.
    EXPECT_EQ(PurchasePopup::OfferText(1200, false),
              "Offer 1200 <color=#FFE400>COINS</color>\n to the Wishing Portal\nto unlock this DUNGEON?");
    EXPECT_EQ(Current().Coins, 0);
    EXPECT_EQ(Zone4(), ZoneStatus::Unlocked);
}

TEST_F(UnlockTest, TooFewGemsClosesTheUnlockDialogAndShowsTheGemNotice) {
    // 24 gems are one short of the price, and the 5000 coins do not make up for it.
    SetUpUnlockable(5000, 24);
    select.GetPurchasePopup().OnGemButtonClick();
    EXPECT_FALSE(select.GetPurchasePopup().IsOpen());
    ASSERT_TRUE(confirm.IsOpen());
    // This type offers the way to the shop. The coin notice in the next test has type None and
    // leaves the unlock dialog open behind it.
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::TakeToShop);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT);
    EXPECT_EQ(Current().Gems, 24);
    EXPECT_EQ(Zone4(), ZoneStatus::Locked);
    // A refused purchase sends no update, just as it leaves the gems and the zone untouched.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(UnlockTest, TooFewCoinsShowsTheCoinNoticeAndKeepsTheUnlockDialog) {
    // 299 coins are one short, while 100 gems would cover the gem price. The unlock dialog stays
    // open, so that choice remains.
    SetUpUnlockable(299, 100);
    select.GetPurchasePopup().OnCoinButtonClick();
    EXPECT_TRUE(select.GetPurchasePopup().IsOpen());
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::None);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_COINS_TEXT);
    confirm.ExitButton();
    EXPECT_EQ(Current().Coins, 299);
    EXPECT_EQ(Zone4(), ZoneStatus::Locked);
}

// ---- Zone maps ----

TEST_F(DungeonSelectTest, ChosenPlateGlidesToTheHolderBeforeTheZoneMapSlidesIn) {
    SetUpPlayer();
    OpenDungeonSelect();
    Node& plateNode = Plate(1)->Root();
    // Measured before the plate is chosen, because choosing moves its node under the holder. From
    // then on its position is relative to the holder, and it must equal this distance for the
    // plate not to jump.
    const float startDistance = plateNode.WorldRect().Center().y - select.GetHolder().Root().WorldRect().Center().y;
    Plate(1)->ChooseDungeon();
    EXPECT_EQ(plateNode.Parent(), &select.GetHolder().Root());
    EXPECT_FLOAT_EQ(plateNode.Position().y, startDistance) << "the plate keeps its place on screen";
    EXPECT_TRUE(select.Plates().empty());
    // The chosen plate is no longer in the list, but its node was moved rather than rebuilt, so
    // plateNode can still be used.
    EXPECT_EQ(Plate(1), nullptr);
    EXPECT_FALSE(select.IsOnZoneMap());
    EXPECT_EQ(select.Root().Find("headerText")->GetText()->Text(), "SELECT DUNGEON");

    Advance(0.1);
    EXPECT_TRUE(select.GetHolder().IsGliding());
    const float midway = plateNode.Position().y;
    EXPECT_LT(std::abs(midway), std::abs(startDistance));

    ASSERT_TRUE(RunUntil([&] { return select.IsOnZoneMap(); }, 10.0));
    // The glide counts as arrived within a small distance of the holder, so the position is not
    // compared with exactly zero.
    EXPECT_LE(std::abs(plateNode.Position().y), DungeonPlateContainerController::ARRIVED_DISTANCE);
    EXPECT_EQ(select.Root().Find("headerText")->GetText()->Text(), "SELECT ZONE");
    ZoneMapController& map = *select.GetZoneMap(1);
    EXPECT_TRUE(map.IsShown());
    EXPECT_EQ(map.Root().GetAnimator()->LastTrigger(), "slide_in");
    EXPECT_FALSE(map.Root().Find("mask")->ActiveSelf());
}

TEST_F(DungeonSelectTest, ZoneButtonsFollowTheZoneStatus) {
    SetUpPlayer();
    OpenDungeonSelect();
    ChooseDungeon(1);
    // The flags match the parts checked in the loop below: fresh is the "newLabel" node and start
    // is the "startLabel" node.
    struct Expect {
        int zoneID;
        bool tappable, check, lock, number, fresh, start;
    };
    const Expect expected[] = {
        {1, true, true, false, true, false, true},     // complete start zone
        {2, true, false, false, true, true, false},    // unlocked, never attempted
        {3, false, false, true, false, false, false},  // locked boss
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.zoneID);
        ZoneButtonController& button = ZoneButton(1, e.zoneID);
        Node& root = button.Root();
        EXPECT_EQ(button.IsTappable(), e.tappable);
        EXPECT_EQ(root.Find("checkMark")->ActiveSelf(), e.check);
        EXPECT_EQ(root.Find("lockImage")->ActiveSelf(), e.lock);
        EXPECT_EQ(root.Find("numberText")->ActiveSelf(), e.number);
        EXPECT_EQ(root.Find("newLabel")->ActiveSelf(), e.fresh);
        EXPECT_EQ(root.Find("startLabel")->ActiveSelf(), e.start);
        // No zone has been selected yet, and the glow belongs to the selected one.
        EXPECT_FALSE(button.IsGlowing());
    }
}

TEST_F(DungeonSelectTest, UnlockedBossShowsNoNumberAndAStartZoneIsNeverNew) {
    Player player = TownTestPlayer();
    // Replaces the completed record of zone 1 with one that is merely unlocked. Zone 3 gets the
    // same status and does show the label, so what keeps it off zone 1 is being the start zone.
    player.PlayerZones[0] = PlayerZone{101, 1, ZoneStatus::Unlocked, 0};
    player.PlayerZones[2].PlayerZoneStatus = ZoneStatus::Unlocked;
    SetUpPlayer(player);
    OpenDungeonSelect();
    ChooseDungeon(1);
    EXPECT_FALSE(ZoneButton(1, 1).Root().Find("newLabel")->ActiveSelf());
    EXPECT_FALSE(ZoneButton(1, 3).Root().Find("numberText")->ActiveSelf());
    EXPECT_TRUE(ZoneButton(1, 3).Root().Find("newLabel")->ActiveSelf());
}

TEST_F(DungeonSelectTest, SelectingTwoZonesDealsThePortalCardsOnceThenChangesThem) {
    SetUpPlayer();
    OpenDungeonSelect();
    ChooseDungeon(1);
    // The animator counts its triggers, which lets the end of the test tell one deal followed by
    // one change from two deals.
    Animator& enemyAnim = *portal.EnemyCard().Root().GetAnimator();

    ZoneButton(1, 1).SelectThisZone();
    // The counts are read after the full dealing time.
    Advance(PortalCardController::DEAL_SECONDS);
    EXPECT_TRUE(ZoneButton(1, 1).IsGlowing());
    EXPECT_EQ(portal.SelectedZone()->ZoneID, 1);
    EXPECT_EQ(portal.EnemyCard().ShownCount(), 2);
    EXPECT_EQ(portal.TreasureCard().ShownCount(), 1);
    EXPECT_EQ(portal.RestCard().ShownCount(), 1);

    // The cards already lie there, so the second choice plays "change" instead of another "start".
    // Zone 2 has no rest, and that card then shows "0" as its text.
    ZoneButton(1, 2).SelectThisZone();
    Advance(PortalCardController::DEAL_SECONDS);
    EXPECT_FALSE(ZoneButton(1, 1).IsGlowing());
    EXPECT_TRUE(ZoneButton(1, 2).IsGlowing());
    EXPECT_EQ(portal.EnemyCard().ShownCount(), 1);
    EXPECT_EQ(portal.TreasureCard().ShownCount(), 1);
    EXPECT_EQ(portal.RestCard().ShownCount(), 0);
    EXPECT_EQ(portal.RestCard().Root().Find("countText")->GetText()->Text(), "0");
    EXPECT_EQ(enemyAnim.TimesTriggered("start"), 1);
    EXPECT_EQ(enemyAnim.TimesTriggered("change"), 1);
}

TEST_F(DungeonSelectTest, BackToThePlatesResetsMapPortalAndList) {
    SetUpPlayer();
    bool closed = false;
    OpenDungeonSelect();
    // Shown a second time to hand over a callback. The back button calls it from the plates, not
    // from the zone map.
    select.ShowDungeonSelectMenu([&] { closed = true; });
    ChooseDungeon(1);
    ZoneButton(1, 2).SelectThisZone();
    Advance(0.1);

    // The same button does two things: on the zone map it returns to the plates, and on the plates
    // it closes the screen.
    select.Root().Find("backButton")->GetButton()->onTap();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(select.IsOnZoneMap());
    EXPECT_FALSE(select.GetZoneMap(1)->IsShown());
    EXPECT_EQ(select.Root().Find("headerText")->GetText()->Text(), "SELECT DUNGEON");
    EXPECT_EQ(portal.SelectedZone(), nullptr);
    EXPECT_FALSE(portal.CardsDealt());
    EXPECT_EQ(portal.EnemyCard().Root().GetAnimator()->LastTrigger(), "end");
    EXPECT_EQ(select.GetHolder().HeldPlate(), nullptr);
    // The held plate is back among the four dungeon plates. The endless and coming-soon plates are
    // not part of this count.
    EXPECT_EQ(select.Plates().size(), 4u);

    select.Root().Find("backButton")->GetButton()->onTap();
    EXPECT_TRUE(closed);
}

TEST_F(DungeonSelectTest, PortalCardsThatWereNeverDealtAreNotTakenAway) {
    SetUpPlayer();
    OpenDungeonSelect();
    ChooseDungeon(1);
    // No zone was selected, so no cards were dealt, and going back must not play their "end"
    // animation.
    select.BackToDungeonSelect();
    EXPECT_EQ(portal.EnemyCard().Root().GetAnimator()->TimesTriggered("end"), 0);
}

TEST_F(DungeonSelectTest, MapDragMovesEachAxisOnlyWithinItsRange) {
    Node frame("frame");
    frame.SetSize(1000, 1000);
    Node& picture = frame.AddChild("picture");
    // The slack is half the difference in size: (1400 - 1000) / 2 = 200 across, and 0 from top to
    // bottom.
    picture.SetSize(1400, 1000);  // 200 of slack to each side, none vertically
    MoveMapBackground mover(picture, frame);

    mover.Drag(50, 0);
    EXPECT_EQ(picture.Position(), (Vec2{0, 0})) << "no drag has begun";
    mover.BeginDrag();
    // Each axis is judged by itself: 150 is within 200 and is taken, while the 30 downwards is
    // dropped.
    mover.Drag(150, 30);
    EXPECT_EQ(picture.Position(), (Vec2{150, 0}));
    // A step that would leave the range is refused whole: the picture stays at 150 and is not
    // moved on to 200.
    mover.Drag(100, 0);
    EXPECT_EQ(picture.Position(), (Vec2{150, 0})) << "250 would leave the range";
    // 150 - 350 = -200 lies exactly on the limit, which still belongs to the range.
    mover.Drag(-350, 0);
    EXPECT_EQ(picture.Position(), (Vec2{-200, 0}));
    mover.EndDrag();
    mover.Drag(10, 0);
    EXPECT_EQ(picture.Position(), (Vec2{-200, 0}));
}

// ---- Entering ----

TEST_F(DungeonSelectTest, EnteringAZoneLaysItOutLeavesTheTownWhenFadedAndDealsWhenTheZoomEnds) {
    SetUpPlayer();
    // Puts the player in the first visit, so the step to 2 on entering a zone can be seen.
    settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 1);
    town.Setup();
    OpenDungeonSelect();
    ChooseDungeon(1);
    ZoneButton(1, 2).SelectThisZone();
    TapPortal();

    PortalTransitionController& transition = world.Get<PortalTransitionController>();
    // The tap itself lays the zone out and stores it for replay, before any time passes and with
    // the town still on screen.
    EXPECT_EQ(Run(), "laid out 2 in town");
    EXPECT_TRUE(transition.IsRunning());
    EXPECT_FALSE(transition.ShowsEndless());
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 2);
    EXPECT_EQ(settings.GetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL), 2);

    // The order matters: the town goes while the transition is still running, and the cards are
    // dealt once it has ended. The two waits check these moments one after the other.
    ASSERT_TRUE(RunUntil([&] { return !town.IsShown(); }, 5.0));
    EXPECT_TRUE(transition.IsRunning()) << "the town is left while the screen is covered";
    EXPECT_EQ(Run(), "laid out 2 away");
    ASSERT_TRUE(RunUntil([&] { return !transition.IsRunning(); }, 5.0));
    EXPECT_EQ(Run(), "dealt 2");
}

TEST_F(DungeonSelectTest, PortalWithNothingSelectedDoesNothing) {
    SetUpPlayer();
    OpenDungeonSelect();
    // Tapped once among the plates and once on the zone map, since choosing a dungeon is not yet
    // choosing a zone. A stored replay value of 0 means there is nothing to replay.
    TapPortal();
    ChooseDungeon(1);
    TapPortal();
    EXPECT_EQ(Run(), "nothing");
    EXPECT_FALSE(world.Get<PortalTransitionController>().IsRunning());
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 0);
}

TEST_F(DungeonSelectTest, ReplayButtonReentersTheLastZoneEnteredAndIsHiddenOnAFreshStart) {
    SetUpPlayer();
    town.Setup();
    OpenDungeonSelect();
    Node& replay = *select.Root().Find("replayButton");
    EXPECT_FALSE(replay.ActiveSelf());

    EnterZone(1, 2);
    // Coming back through EnterTown keeps the stored zone. Setup, used further down for a fresh
    // start, clears it.
    town.EnterTown();
    OpenDungeonSelect();
    EXPECT_TRUE(replay.ActiveSelf());
    EXPECT_FALSE(portal.ShowsEndlessLook());
    // Replay needs no plate or zone button: this one tap lays out zone 2 again.
    replay.GetButton()->onTap();
    EXPECT_EQ(Run(), "laid out 2 in town");

    // The game starting again forgets it.
    ASSERT_TRUE(RunUntil([&] { return !world.Get<PortalTransitionController>().IsRunning(); }, 10.0));
    // Called after the transition has ended, so the fresh start does not fall in the middle of
    // entering a zone.
    town.Setup();
    OpenDungeonSelect();
    EXPECT_FALSE(replay.ActiveSelf());
}

TEST_F(DungeonSelectTest, ChoosingADungeonHidesTheReplayButton) {
    SetUpPlayer();
    // Written directly instead of entering a zone first. Setup is not called here, as it would
    // clear the value again.
    settings.SetInt(DungeonZoneSelectController::REPLAY_ZONE, 1);
    OpenDungeonSelect();
    EXPECT_TRUE(select.Root().Find("replayButton")->ActiveSelf());
    ChooseDungeon(1);
    EXPECT_FALSE(select.Root().Find("replayButton")->ActiveSelf());
}

// Stands in for the endless run with two hooks that note when they are called and what the town or
// the top bar looked like then. Level 10 opens the endless plate, so the tests can choose it.
class EndlessEntryTest : public DungeonSelectTest {
protected:
    EndlessEntryTest() {
        flow.endlessSetup = [this] {
            entered.push_back(std::string("endlessSetup") + (town.IsShown() ? " in town" : " away"));
        };
        flow.endlessStart = [this] {
            const bool endlessBar = world.Get<NewTopBarController>().Layout() == TopBarLayout::Endless;
            entered.push_back(std::string("endlessStart") + (endlessBar ? " with the endless bar" : ""));
        };
        Player player = TownTestPlayer();
        player.Level = 10;
        SetUpPlayer(player);
        town.Setup();
    }
    // The dungeon screen must be open, since the plate comes from its list. The wait covers the
    // plate's glide before the zone map arrives.
    void ChooseEndless() {
        select.GetEndlessPlate()->ChooseEndless();
        ASSERT_TRUE(RunUntil([&] { return select.IsOnZoneMap(); }, 10.0));
    }
};

TEST_F(EndlessEntryTest, EndlessDungeonIsEnteredWithTheEndlessLookAndReplayedFromTheReplayButton) {
    OpenDungeonSelect();
    ChooseEndless();
    EXPECT_TRUE(select.GetZoneMap(ZoneMapController::ENDLESS_DUNGEON_ID)->IsShown());
    EXPECT_TRUE(portal.ShowsEndlessLook());
    // The endless dungeon has a map of its own under a reserved ID, and its first button selects
    // the endless run as a zone button selects a zone.
    select.GetZoneMap(ZoneMapController::ENDLESS_DUNGEON_ID)->Buttons().front()->SelectThisZone();
    Advance(PortalCardController::DEAL_SECONDS);
    EXPECT_TRUE(portal.EndlessSelected());
    EXPECT_TRUE(portal.EnemyCard().ShowsEndless());

    TapPortal();
    EXPECT_TRUE(world.Get<PortalTransitionController>().ShowsEndless());
    // -1 marks the endless run, apart from 0 for nothing and a zone's own ID.
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), -1);
    ASSERT_TRUE(RunUntil([&] { return !world.Get<PortalTransitionController>().IsRunning(); }, 10.0));
    // Entered through the portal, the endless run is set up after the town has gone, while an
    // ordinary zone is laid out before that.
    EXPECT_EQ(entered, (std::vector<std::string>{"endlessSetup away", "endlessStart with the endless bar"}));

    town.EnterTown();
    town.ShowDungeonSelect();
    EXPECT_TRUE(select.Root().Find("replayButton")->ActiveSelf());
    EXPECT_FALSE(portal.ShowsEndlessLook()) << "the endless look follows after a moment";
    Advance(PortalController::ENDLESS_LOOK_DELAY + 0.05);
    EXPECT_TRUE(portal.ShowsEndlessLook());
    // Emptied so that the replay is compared by itself and not with the first entry in front.
    entered.clear();
    select.TapReplayButton();
    ASSERT_TRUE(RunUntil([&] { return !world.Get<PortalTransitionController>().IsRunning(); }, 10.0));
    EXPECT_EQ(entered, (std::vector<std::string>{"endlessSetup away", "endlessStart with the endless bar"}));
}

TEST_F(EndlessEntryTest, TheLogsShortcutSetsUpTheEndlessRunThenZoomsInWithItsMusicAndBar) {
    // The endless songs are on by the time the run is set up.
    const std::vector<std::string> endlessSongs{"endless_music_1"};
    const AudioPlayerController& music = world.Get<AudioPlayerController>();
    // Makes sure that finding the endless songs later is the shortcut's doing and not the state it
    // started from.
    ASSERT_NE(music.CurrentSongList(), endlessSongs);
    // Wraps the fixture's hook. The old one is captured as a copy under its own name, because
    // calling flow.endlessSetup from inside would call this wrapper again without end.
    flow.endlessSetup = [&, setup = flow.endlessSetup] {
        if (music.CurrentSongList() == endlessSongs) entered.push_back("songs");
        setup();
    };
    world.Get<LogPanelController>().Open();
    world.Get<LogPanelController>().GetNode().Find("endlessButton")->GetButton()->onTap();
    EXPECT_EQ(music.CurrentSongList(), endlessSongs);
    // The shortcut sets the run up at once, with the town still shown, where the portal waits
    // until the town has gone. "songs" in front shows that the music changed before that.
    EXPECT_EQ(entered, (std::vector<std::string>{"songs", "endlessSetup in town"}));
    EXPECT_TRUE(world.Get<PortalTransitionController>().ShowsEndless());
    ASSERT_TRUE(RunUntil([&] { return !world.Get<PortalTransitionController>().IsRunning(); }, 10.0));
    EXPECT_EQ(entered, (std::vector<std::string>{"songs", "endlessSetup in town", "endlessStart with the endless bar"}));
    EXPECT_FALSE(town.IsShown());
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 0) << "the shortcut is no replay";
}

TEST_F(EndlessEntryTest, WithoutTheEndlessRunThePortalShowsAStandInPage) {
    // An empty hook means that no endless run is available. The portal checks for this before it
    // starts the transition or stores a replay, so neither happens.
    flow.endlessSetup = {};
    OpenDungeonSelect();
    ChooseEndless();
    select.GetZoneMap(ZoneMapController::ENDLESS_DUNGEON_ID)->Buttons().front()->SelectThisZone();
    TapPortal();
    EXPECT_TRUE(town.PlaceholderShown());
    EXPECT_FALSE(world.Get<PortalTransitionController>().IsRunning());
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 0);
}

}  // namespace
}  // namespace delvyn::test
