/*
 * Answers the console's state query by reading the boost menus afresh each time, changing nothing.
 * Which menu counts as open comes from the slide-out panel's current page, while prices, texts and
 * button states come from the menus' own accessors.
 */
#include "ads/BoostAutomation.h"

#include "ads/CoinBoostMenuController.h"
#include "ads/ExpBoostMenuController.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

namespace {
using nlohmann::json;

// A button under a hidden parent counts as dead even while its own flag is on.
bool Live(const Node& button) { return button.ActiveInHierarchy() && button.GetButton()->interactable; }

// Walks up from the node and leaves out the topmost one, whose parent is null: for root > content
// > menu the result is "content/menu". A node without a parent yields just its own name.
std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* up = node.Parent(); up && up->Parent(); up = up->Parent()) path.insert(0, "/").insert(0, up->Name());
    return path;
}

json MenuState(const BoostMenuController& menu, bool open) {
    return {{"path", PathOf(menu.Root())},
            {"open", open},
            {"ownedLevel", menu.MinBoost()},
            {"currentLevel", menu.CurrentBoost()},
            {"coinCost", menu.CurrentCoinCost()},
            {"gemCost", menu.CurrentGemCost()},
            {"text", menu.ShownText()},
            {"buttons",
             {{"minus", Live(menu.MinusButton())},
              {"plus", Live(menu.PlusButton())},
              {"gemBuy", Live(menu.GemBuyButton())},
              {"coinBuy", Live(menu.CoinBuyButton())}}}};
}
}  // namespace

void BoostAutomation::Register(AutomationConsole& console, World& world) {
    console.AddStateProvider("boosts", [&world] { return State(world); });
}

json BoostAutomation::State(World& world) {
    const SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    const Page page = slideOut ? slideOut->CurrentPage() : Page::None;
    json out = {{"open", page == Page::Exp ? json("exp") : page == Page::Coin ? json("coin") : json(nullptr)}};
    // A menu the world lacks is left out of the report rather than written as null.
    if (const ExpBoostMenuController* exp = world.TryGet<ExpBoostMenuController>()) {
        out["exp"] = MenuState(*exp, page == Page::Exp);
    }
    if (const CoinBoostMenuController* coin = world.TryGet<CoinBoostMenuController>()) {
        out["coin"] = MenuState(*coin, page == Page::Coin);
    }
    return out;
}

}  // namespace delvyn
