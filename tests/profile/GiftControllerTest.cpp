// Which of the content's gifts the player gets next: unclaimed by name, not expired, for everybody
// or naming the player; the catalogue hands every installed document's gifts over.
#include <gtest/gtest.h>

#include "profile/GiftController.h"
#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

// Takes as arguments what the tests vary: id, name, audience and expiry. Message and gems are the
// same in each gift, so tests tell gifts apart by name.
Gift MakeGift(int id, std::string name, bool global, std::string players, DateTime expires) {
    Gift gift;
    gift.GiftID = id;
    gift.IsGlobal = global;
    gift.Players = std::move(players);
    gift.Name = std::move(name);
    gift.Message = "For you";
    gift.Gems = 10;
    gift.ExpirationDate = expires;
    return gift;
}

class GiftControllerTest : public ProfileTest {
protected:
    // The player has id 7, the number the gift lists below name or leave out. The controller is
    // the one held by the world, which is also the one the catalogue fills.
    GiftControllerTest() : gifts(world.Get<GiftController>()) { SetUpPlayer(SamplePlayer(7)); }

    // Turns the absence of a gift into the word "none", so no test gift may bear that name.
    std::string Next() const {
        std::optional<Gift> gift = gifts.DoesPlayerGetGift();
        return gift ? gift->Name : "none";
    }

    GiftController& gifts;
    const DateTime later = At(20, 0);
};

TEST_F(GiftControllerTest, EachRuleOnItsOwnDecidesWhetherAGiftIsGiven) {
    struct Case {
        const char* what;
        Gift gift;
        bool given;
    };
    // The clock stands at noon on the 9th. Expiry is exclusive, so a gift ending at that very
    // moment is already gone. A list that cannot be parsed counts as naming nobody, even though it
    // contains a 7.
    const Case cases[] = {
        {"global", MakeGift(1, "All", true, "", later), true},
        {"listing the player", MakeGift(2, "Mine", false, "[3,7]", later), true},
        {"listing others", MakeGift(3, "Theirs", false, "[3,8]", later), false},
        {"listing nobody", MakeGift(4, "Nobody", false, "", later), false},
        {"with an unreadable list", MakeGift(5, "Garbled", false, "[7", later), false},
        {"expired", MakeGift(6, "Old", true, "", At(9, 11)), false},
        {"expiring this very moment", MakeGift(7, "Now", true, "", At(9, 12)), false},
    };
    for (const Case& c : cases) {
        // Each gift is installed alone, so no other gift can hide the outcome of its rule.
        gifts.SetGifts({c.gift});
        EXPECT_EQ(Next(), c.given ? c.gift.Name : "none") << c.what;
    }
}

TEST_F(GiftControllerTest, TheFirstQualifyingGiftInDocumentOrderAndNeverOneClaimedUnderItsName) {
    // The expired gift is passed over, then position decides: the global gift comes before the one
    // naming the player.
    gifts.SetGifts({MakeGift(1, "Old", true, "", At(1, 0)), MakeGift(2, "Spring", true, "", later),
                    MakeGift(3, "Mine", false, "[7]", later)});
    EXPECT_EQ(Next(), "Spring");
    controller.AddGiftToPlayer("Spring");
    EXPECT_EQ(Next(), "Mine");
    controller.AddGiftToPlayer("Mine");
    EXPECT_EQ(Next(), "none");
    // Served again under a new id: still claimed.
    gifts.SetGifts({MakeGift(40, "Spring", true, "", later)});
    EXPECT_EQ(Next(), "none");
}

TEST_F(GiftControllerTest, TheCatalogueHandsOverTheGiftsOfEveryInstalledDocument) {
    Json content = ProfileTestContent();
    content["gifts"] = Json::parse(R"([{"GiftID": 9, "IsGlobal": true, "Players": "", "Name": "Launch",
        "Message": "Welcome!", "Gems": 25, "Coins": 100, "ExpirationDate": "2030-01-01T00:00:00Z"}])");
    // SetGifts is not called here, so the gift can only arrive through the catalogue.
    ASSERT_TRUE(catalogue.LoadDocument(content));
    ASSERT_EQ(gifts.Gifts().size(), 1u);
    EXPECT_EQ(Next(), "Launch");
    EXPECT_EQ(gifts.DoesPlayerGetGift()->Coins, 100);
}

}  // namespace
}  // namespace delvyn::test
