/*
 * Keeps the mark on the card-back building in step with two saved numbers: how many backs the
 * player knows of and whether the menu was opened since that number last grew. CheckNewCards
 * compares the known number with the current count and sets the mark, while MenuOpened only writes
 * the settings, so the mark changes at the next check.
 */
#include "town/CardBackShopTownController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include <algorithm>

#include "content/AssetStorage.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "town/TownHooks.h"

namespace delvyn {

CardBackShopTownController::CardBackShopTownController(Node& buildingNode) : building(buildingNode) {
    exclamationMark = &building.AddChild("exclamationMark");
    // Offsets are fractions of the building's size, which must be set before this runs. Y grows
    // downwards: a 500 by 300 building gets the mark at 200, -120 and the balloon at 0, -210.
    exclamationMark->SetPosition(building.Size().x * 0.4f, -building.Size().y * 0.4f);
    exclamationMark->SetSize(80, 80);
    exclamationMark->AddImage(UiKit::CIRCLE).tint = UiPalette::Gold();
    UiKit::Label(*exclamationMark, "label", "!", {80, 80}, 60).GetText()->SetColor(UiPalette::PanelDark());
    exclamationMark->SetActive(false);
    balloonAnchor = &building.AddChild("balloonAnchor");
    balloonAnchor->SetPosition(0, -building.Size().y * 0.7f);
    balloonAnchor->SetSize(400, 160);
}

// The collection's own count once card backs are in; until then the catalogue's list.
int CardBackShopTownController::CardBackCount() {
    if (TownHooks* hooks = TownHooks::Find();
        hooks && TownHooks::Filled(hooks->cardBackCount, "TownHooks::cardBackCount")) {
        return hooks->cardBackCount();
    }
    World* world = World::Current();
    AssetStorage* catalogue = world ? world->TryGet<AssetStorage>() : nullptr;
    // With no World or no catalogue the count is 0, which CheckNewCards can never take for
    // something new.
    return catalogue ? static_cast<int>(catalogue->GetCardBacks().size()) : 0;
}

void CardBackShopTownController::MenuOpened() {
    KeyValueStore& settings = Instance<KeyValueStore>();
    settings.SetInt(TAPPED_CARD_SHOP, 1);
    // The larger number wins, so a count that comes out low for a while does not lower the known
    // one: 12 known and 0 counted stays 12, and a later 12 is not announced again.
    settings.SetInt(TOTAL_CARD_BACKS, std::max(settings.GetInt(TOTAL_CARD_BACKS, 0), CardBackCount()));
}

void CardBackShopTownController::CheckNewCards() {
    KeyValueStore& settings = Instance<KeyValueStore>();
    const int count = CardBackCount();
    if (settings.GetInt(TOTAL_CARD_BACKS, 0) < count) {
        // Saving the count first means the next check with the same count does not speak again,
        // and clearing the tapped flag keeps the mark up on those later checks until the menu is
        // opened.
        settings.SetInt(TOTAL_CARD_BACKS, count);
        settings.SetInt(TAPPED_CARD_SHOP, 0);
        ++remarks;
        TownHooks* hooks = TownHooks::Find();
        if (hooks && TownHooks::Filled(hooks->sayCardBackLine, "TownHooks::sayCardBackLine"))
            hooks->sayCardBackLine(*balloonAnchor);
        exclamationMark->SetActive(true);
        return;
    }
    exclamationMark->SetActive(settings.GetInt(TAPPED_CARD_SHOP, 0) == 0);
}

}  // namespace delvyn
