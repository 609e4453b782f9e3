/*
 * Builds a JSON snapshot of the trinket shop each time the automation console asks for one.
 * Register gives the console a callback into State, which looks up the shop and the slide-out
 * panel in the World on each call, so a missing shop simply yields an empty object. Tiles are
 * reported from the shop's tile objects, but the detail part is read back from scene nodes by
 * name. Renaming a detail node therefore changes the output without any build error.
 */
#include "town/TrinketAutomation.h"

#include "content/Trinket.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "shell/SlideOutScreenController.h"
#include "town/TrinketSelectEntry.h"
#include "town/TrinketShopMenuController.h"

namespace delvyn {

namespace {
using nlohmann::json;

// False covers a missing node, a hidden one (itself or a parent), a node without a button, and a
// button that is switched off.
bool Tappable(const Node& detail, const char* name) {
    const Node* button = detail.FindChild(name);
    return button && button->ActiveInHierarchy() && button->GetButton() && button->GetButton()->interactable;
}

bool Shown(const Node& detail, const char* name) {
    const Node* node = detail.FindChild(name);
    return node && node->ActiveInHierarchy();
}

std::string TextOf(const Node& detail, const char* name) {
    const Node* node = detail.FindChild(name);
    return node && node->GetText() ? node->GetText()->Text() : std::string();
}

// Hidden pool tiles hold no trinket and are skipped. The test is ActiveSelf, not
// ActiveInHierarchy, so the list is still reported while the detail view hides its parent.
json ListState(const TrinketShopMenuController& shop) {
    json tiles = json::array();
    for (const auto& tile : shop.Tiles()) {
        if (!tile->Root().ActiveSelf() || !tile->GetTrinket()) continue;
        tiles.push_back({{"id", tile->GetTrinket()->TrinketID},
                         {"state", TrinketTileStateName(tile->GetState())},
                         {"newTag", tile->NewTagShown()},
                         {"comingSoonTag", tile->ComingSoonTagShown()},
                         {"equipped", tile->EquippedTagShown()},
                         {"picture", tile->PictureKey()},
                         {"path", tile->Root().Path()}});
    }
    return tiles;
}

json DetailState(const TrinketShopMenuController& shop) {
    const Node& detail = shop.Detail();
    const auto& trinket = shop.Selected();
    return {{"id", trinket ? json(trinket->TrinketID) : json(nullptr)},
            {"name", TextOf(detail, "nameText")},
            {"functional", TextOf(detail, "functionalText")},
            {"cost", trinket ? trinket->Cost : 0},
            {"costShown", Shown(detail, "costText")},
            {"buyInteractable", Tappable(detail, "buyButton")},
            {"equipShown", Shown(detail, "equipButton")},
            {"equipInteractable", Tappable(detail, "equipButton")},
            {"equippedIcon", Shown(detail, "equippedIcon")},
            {"arrows", Shown(detail, "leftArrow") && Shown(detail, "rightArrow")},
            {"arrowsInteractable", Tappable(detail, "leftArrow") && Tappable(detail, "rightArrow")},
            {"flipping", shop.IsFlipping()}};
}
}  // namespace

void TrinketAutomation::Register(AutomationConsole& console, World& world) {
    console.AddStateProvider("trinkets", [&world] { return State(world); });
}

json TrinketAutomation::State(World& world) {
    TrinketShopMenuController* shop = world.TryGet<TrinketShopMenuController>();
    if (!shop) return json::object();
    const SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    // The shop's back button leaves its root active, so the panel's current page is checked as
    // well.
    const bool onItsPage = slideOut && slideOut->CurrentPage() == Page::Trinket;
    json out = {{"open", onItsPage && shop->Root().ActiveInHierarchy()},
                {"detailShown", shop->DetailShown()},
                {"owned", shop->OwnedIDs()},
                {"list", ListState(*shop)}};
    if (shop->DetailShown()) out["detail"] = DetailState(*shop);
    return out;
}

}  // namespace delvyn
