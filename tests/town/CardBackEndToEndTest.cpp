// The card-back building and the backs the run's cards wear, driven through the automation console.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "platform/scene/Image.h"
#include "profile/PlayerController.h"
#include "run/EncounterCardController.h"
#include "run/GameflowController.h"
#include "shell/ConfirmType.h"
#include "shell/PotionConfirmMenuController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// Runs the whole game on an in-memory platform. Commands go to the automation console as JSON and
// come back as JSON; the tests tap nodes by path, advance time and read the state, and reach into
// the world only for what is easier to set or check there.
class CardBackEndToEndTest : public testing::Test {
protected:
    // The console lives in the app's world, so app must be declared before the reference to it.
    CardBackEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    // An answer without "ok" counts as a failure. The check is not fatal: the test goes on and the
    // message shows both the command and the answer.
    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json State() { return Send({{"cmd", "state"}}); }
    // Looks for the flag anywhere in the marker's subtree, so an active child would count as well.
    // The match relies on dump() writing no spaces.
    bool MarkerShown() {
        const json tree = Send({{"cmd", "tree"}, {"path", "town/cardBackShopButton/exclamationMark"}});
        return tree.dump().find("\"active\":true") != std::string::npos;
    }

    // Through the town into the card-back shop, with gems and tickets to spend.
    void OpenTheShop(int gems, int tickets) {
        // The order is fixed: the dialog at start-up has to be answered before the town can be
        // reached.
        AdvanceUntil("confirmDialog");
        Tap("confirmDialog/confirmButton");
        AdvanceUntil("town");
        Advance(3.0);
        PlayerController& players = app.GetWorld().Get<PlayerController>();
        // Adds the difference, so the balance ends at exactly the wanted amount: with 100 gems
        // held and 10 wanted, it adds -90.
        players.AddGemsToPlayer(gems - players.GetCurrentPlayer()->Gems);
        players.AddTicketsToPlayer(tickets - players.GetCurrentPlayer()->Tickets);
        Tap("town/cardBackShopButton");
        AdvanceUntil(SHOP + "/mainPage", 5.0);
        Advance(1.0);
    }
    // A copy of the state at this moment; the tests ask again after each tap, because an earlier
    // copy does not change.
    json Shop() { return State()["cardBacks"]["shop"]; }
    const Player& Me() { return *app.GetWorld().Get<PlayerController>().GetCurrentPlayer(); }
    // A tap that may be refused (a button gone after the first tap): the answer, not a failure.
    json TryTap(const std::string& path) {
        // Goes around Send, which would report the refusal as a failure.
        return json::parse(console.HandleLine(json{{"cmd", "tap"}, {"path", path}}.dump()));
    }

    // The common start of all the shop's node paths.
    const std::string SHOP = "shell/slideOut/content/cardBackShop";
    GameApp app;
    AutomationConsole& console;
};

TEST_F(CardBackEndToEndTest, BuyingWithGemsPaysOnceAddsTheBackAndWearingItShowsOnTheNextRunsCards) {
    OpenTheShop(1000, 0);
    json shop = Shop();
    EXPECT_EQ(shop["page"], "Main");
    EXPECT_TRUE(shop["rarityNew"]["Legendary"].get<bool>());
    EXPECT_EQ(State()["shell"]["topBar"]["layout"], "CardShop");

    // This button opens the legendary list, as the cleared mark below shows.
    Tap(SHOP + "/mainPage/rarityButtons/rarity3");
    shop = Shop();
    EXPECT_EQ(shop["page"], "List");
    EXPECT_FALSE(shop["rarityNew"]["Legendary"].get<bool>()) << "opened, the list is no longer new";
    const std::vector<int> listed = shop["listed"];
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 38), 0) << "the golden hunter's back is never for sale";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 37), 0) << "a limited back is only among the picks";
    // Fatal, because the taps that follow need entry 32 to be there.
    ASSERT_EQ(listed.front(), 32) << "the dearest legendary first";

    Tap(SHOP + "/listPage/entries/entry32");
    shop = Shop();
    EXPECT_EQ(shop["page"], "Card");
    EXPECT_EQ(shop["selected"]["id"], 32);
    EXPECT_TRUE(shop["buttons"]["gem"].get<bool>());
    EXPECT_FALSE(shop["buttons"]["equip"].get<bool>());

    Tap(SHOP + "/cardPage/paymentPanel/gemButton");
    // Leaves the question time to open before it is answered.
    Advance(0.5);
    Tap("confirmDialog/confirmButton");
    // The dialog may already be closing, so this tap is allowed to fail; what matters is the
    // balance checked below.
    TryTap("confirmDialog/confirmButton");  // the double tap
    Advance(1.0);
    EXPECT_EQ(Me().Gems, 1000 - 650) << "paid once";
    shop = Shop();
    EXPECT_TRUE(shop["selected"]["owned"].get<bool>());
    EXPECT_EQ(Me().CardBackID, 0) << "buying does not change the worn back";
    EXPECT_FALSE(shop["buttons"]["left"].get<bool>()) << "one owned back of the list: no arrows";

    Tap(SHOP + "/cardPage/equipPanel/equipButton");
    EXPECT_EQ(Me().CardBackID, 32);
    // Reads the stored record, not the player in memory.
    EXPECT_EQ(app.GetWorld().Get<PlayerController>().LoadLocalPlayer()->CardBackID, 32) << "saved";
    EXPECT_FALSE(Shop()["buttons"]["equip"].get<bool>()) << "the worn back cannot be worn again";

    // Each page has its own back button, so the way out goes level by level: card, list, main
    // page, town.
    Tap(SHOP + "/cardPage/backButton");
    Tap(SHOP + "/listPage/backButton");
    Tap(SHOP + "/mainPage/backButton");
    Advance(2.0);
    EXPECT_EQ(State()["shell"]["topBar"]["layout"], "Town");

    // Starts the run by command, without going through the zone choice in town.
    Send({{"cmd", "startZone"}, {"zoneID", 1}});
    AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0);
    for (EncounterCardController* card : app.GetWorld().Get<GameflowController>().remainingCards) {
        // The picture's name is "cardback_" followed by the id of the worn back.
        EXPECT_EQ(card->GetNode().Find("cardBack")->GetImage()->sprite, "cardback_32");
    }
}

TEST_F(CardBackEndToEndTest, ShortOfTicketsOrGemsTheNoticeShowsAndNothingIsSpent) {
    OpenTheShop(10, 5);
    // The limited back is a pick with the big limited marker.
    const json limited = Send(
        {{"cmd", "tree"}, {"path", SHOP + "/mainPage/featured/pick37/bigLimitedMarker"}, {"depth", 0}});
    // Depth 0 asks for the marker alone, so this is its own flag and not that of a child.
    EXPECT_TRUE(limited["node"]["active"].get<bool>());
    Tap(SHOP + "/mainPage/featured/pick30");
    ASSERT_EQ(Shop()["selected"]["id"], 30);

    Tap(SHOP + "/cardPage/paymentPanel/ticketButton");
    Advance(0.5);
    PotionConfirmMenuController& confirm = app.GetWorld().Get<PotionConfirmMenuController>();
    EXPECT_TRUE(confirm.IsOpen());
    // The type tells the two notices apart: too few tickets gives one of its own, while too few
    // gems offers the way to the shop.
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::Tickets);
    // The notice is closed before the other button is tried, so the next type read belongs to a
    // new dialog.
    Tap("confirmDialog/closeButton");
    Advance(0.5);

    Tap(SHOP + "/cardPage/paymentPanel/gemButton");
    Advance(0.5);
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::TakeToShop);
    Tap("confirmDialog/closeButton");
    Advance(0.5);
    // The exact starting amounts, so neither attempt took even a part of the price.
    EXPECT_EQ(Me().Gems, 10);
    EXPECT_EQ(Me().Tickets, 5);
    EXPECT_FALSE(Shop()["selected"]["owned"].get<bool>());
}

TEST_F(CardBackEndToEndTest, TicketsBuyTooAndTheOwnedBacksOfAListAreBrowsedWithTheArrows) {
    // With no gems at all, only the ticket price can be paid.
    OpenTheShop(0, 1000);
    Tap(SHOP + "/mainPage/rarityButtons/rarity0");
    Tap(SHOP + "/listPage/entries/entry9");
    Tap(SHOP + "/cardPage/paymentPanel/ticketButton");
    Advance(0.5);
    // The shown text still holds its colour markup and line break, so the searched piece has to
    // contain both.
    EXPECT_NE(app.GetWorld().Get<PotionConfirmMenuController>().ShownText().find(
                  "35 TICKETS</color> to buy \nthe Anchor of the Drowned card back?"),
              std::string::npos);
    Tap("confirmDialog/confirmButton");
    Advance(1.0);
    EXPECT_EQ(Me().Tickets, 1000 - 35);
    EXPECT_EQ(Me().Gems, 0);
    // Owned in the list: 0, 1 (the starters) and now 9.
    json shop = Shop();
    // Three owned backs in this list give the arrows something to move between, unlike the single
    // one in the legendary list.
    EXPECT_TRUE(shop["buttons"]["left"].get<bool>());
    Tap(SHOP + "/cardPage/rightArrow");
    shop = Shop();
    EXPECT_EQ(shop["selected"]["id"], 9) << "the card turns first";
    EXPECT_FALSE(shop["buttons"]["left"].get<bool>()) << "taps wait while it turns";
    // Half a second outlasts the turn, after which the new back is selected and the arrows return.
    Advance(0.5);
    shop = Shop();
    // Which back comes next is left open; the test asks only that the left arrow undoes the right
    // one.
    EXPECT_NE(shop["selected"]["id"], 9);
    EXPECT_TRUE(shop["buttons"]["left"].get<bool>());
    Tap(SHOP + "/cardPage/leftArrow");
    Advance(0.5);
    EXPECT_EQ(Shop()["selected"]["id"], 9);
}

TEST_F(CardBackEndToEndTest, OpeningTheShopClearsTheMarkerAndTheNextRunsCardsWearTheWornBack) {
    // Walks to the town by hand instead of using OpenTheShop, because the state has to be read
    // before the shop is first opened.
    AdvanceUntil("confirmDialog");
    Tap("confirmDialog/confirmButton");
    AdvanceUntil("town");
    Advance(3.0);

    json backs = State()["cardBacks"];
    EXPECT_EQ(backs["count"], 40);
    // A new player owns the two starters and wears back 0.
    EXPECT_EQ(backs["owned"], json::array({0, 1}));
    EXPECT_EQ(backs["equipped"], 0);
    EXPECT_FALSE(backs["tappedShop"].get<bool>());

    Tap("town/cardBackShopButton");
    Advance(1.0);
    EXPECT_TRUE(State()["cardBacks"]["tappedShop"].get<bool>());
    EXPECT_FALSE(MarkerShown());

    PlayerController& players = app.GetWorld().Get<PlayerController>();
    // The back is added first, so that the player owns it before putting it on.
    players.AddCardBackToPlayer(30);
    players.ChangeCardBack(30);
    backs = State()["cardBacks"];
    EXPECT_EQ(backs["equipped"], 30);
    // Indexes by position, which works because back 30 stands at place 30 in the list.
    EXPECT_TRUE(backs["cardBacks"][30]["owned"].get<bool>());
    EXPECT_TRUE(backs["cardBacks"][30]["equipped"].get<bool>());

    Send({{"cmd", "startZone"}, {"zoneID", 1}});
    AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0);
    GameflowController& gameflow = app.GetWorld().Get<GameflowController>();
    // With no cards the loop below would check nothing and still pass.
    ASSERT_FALSE(gameflow.remainingCards.empty());
    for (EncounterCardController* card : gameflow.remainingCards) {
        EXPECT_EQ(card->GetNode().Find("cardBack")->GetImage()->sprite, "cardback_30");
        // The card takes over the kind of the back as well as its picture; back 30 is one with
        // particles.
        EXPECT_EQ(card->GetCardBackType(), CardBackType::Particle);
    }
}

}  // namespace
}  // namespace delvyn::test
