// The two boost shops as the town opens them: through the slide-out panel in place of their
// stand-in pages, greeting on the town's shopkeeper signal, and closed again by their back buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/CoinBoostMenuController.h"
#include "ads/ExpBoostMenuController.h"
#include "town/TownTestWorld.h"

namespace delvyn::test {
namespace {

class BoostShopsInTownTest : public TownTest {
protected:
    BoostShopsInTownTest() {
        listening = events.shopkeeperCue.Connect([this](std::string_view shop, std::string_view moment, Node&) {
            heard.push_back(std::string(shop) + ":" + std::string(moment));
        });
    }

    // Opens a shop from the town, checks it landed in place of its stand-in and closes it again.
    void OpenAndClose(const std::function<void()>& show, BoostMenuController& menu, Page page) {
        show();
        Advance(1.0);
        SlideOutScreenController& slideOut = world.Get<SlideOutScreenController>();
        EXPECT_EQ(slideOut.CurrentPage(), page);
        EXPECT_TRUE(slideOut.IsDown());
        EXPECT_TRUE(menu.IsShown());
        EXPECT_EQ(&menu.Root(), slideOut.Menu(page == Page::Exp ? SlideOutMenu::ExpBoost : SlideOutMenu::CoinBoost));
        EXPECT_FALSE(town.PlaceholderShown());
        EXPECT_EQ(menu.MinBoost(), page == Page::Exp ? Current().ExperienceBoost : Current().CoinBoost);
        menu.Root().Find("backButton")->GetButton()->onTap();
        Advance(1.0);
        EXPECT_EQ(slideOut.CurrentPage(), Page::None);
    }

    Connection listening;
    std::vector<std::string> heard;
};

TEST_F(BoostShopsInTownTest, TheTownOpensBothShopsInPlaceOfTheirStandIns) {
    Player record = TownTestPlayer();
    record.ExperienceBoost = 7;
    record.CoinBoost = 12;
    SetUpPlayer(record);
    town.Setup();
    Advance(2.0);
    heard.clear();
    OpenAndClose([this] { town.ShowExpBoostUpgradeMenu(); }, world.Get<ExpBoostMenuController>(), Page::Exp);
    OpenAndClose([this] { town.ShowCoinBoostUpgradeMenu(); }, world.Get<CoinBoostMenuController>(), Page::Coin);
    EXPECT_EQ(heard, (std::vector<std::string>{"trainer:greeting", "cart:greeting"}));
}

}  // namespace
}  // namespace delvyn::test
