/*
 * Builds one tile of the shop's list and fills it from an offer. The constructor makes the child
 * nodes and hides the tile; Setup then picks pictures, price and marks by the offer's kind and
 * stores what a tap does. The short readers at the end take their answers from the nodes
 * themselves, so they report what is displayed.
 */
#include "endless/EndlessShopEntryController.h"

#include "audio/SoundCues.h"
#include "content/AssetStorage.h"
#include "run/LootUtility.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

EndlessShopEntryController::EndlessShopEntryController(Node& parent, const std::string& name, Looks entryLooks)
    : looks(entryLooks), entry(&UiKit::Panel(parent, name, SIZE, UiPalette::PanelDark())) {
    handle = entry->Handle();
    entry->AddButton();
    UiKit::Icon(*entry, "background", "", {190, 190}).SetPosition(0, -30);
    UiKit::Icon(*entry, "picture", "", {PICTURE_SIZE, PICTURE_SIZE}).SetPosition(0, -30);
    UiKit::Icon(*entry, "coinIcon", "icon_blue_coin", {40, 40}).SetPosition(-60, 100);
    Node& price = UiKit::Label(*entry, "priceText", "", {140, 44}, 32);
    price.SetPosition(20, 100);
    price.GetText()->SetColor(UiPalette::BlueCoin());
    Node& level = UiKit::Label(*entry, "levelText", "", {110, 36}, 26);
    level.SetPosition(-55, -114);
    level.GetText()->SetColor(UiPalette::Gold());
    UiKit::Icon(*entry, "equippedToken", "icon_equipped", {52, 52}).SetPosition(80, -105);
    entry->SetActive(false);
}

// The scene may have destroyed the node first, leaving `entry` dangling, so the handle is asked
// instead and gives null then. The tap handler captures this object, so the node must not outlive
// it.
EndlessShopEntryController::~EndlessShopEntryController() {
    if (Node* node = handle.Get()) node->Destroy();
}

// A key the catalogue does not know is returned as it is, and an empty key is not looked up.
std::string EndlessShopEntryController::GearPicture(const EndlessGear& gear, const AssetStorage& catalogue) {
    const std::string key = gear.GetSprite();
    const Sprite* sprite = key.empty() ? nullptr : catalogue.GetSpriteByKey(key);
    return sprite ? sprite->name : key;
}

void EndlessShopEntryController::Setup(const EndlessShopOffer& offer, const EndlessLap& lap,
                                       std::function<void()> onOpen) {
    entry->SetActive(true);
    Node& picture = RequireNode(*entry, "picture");
    Node& level = RequireNode(*entry, "levelText");
    RequireText(*entry, "priceText").SetText(std::to_string(offer.loot->GetCost(lap)));
    if (const Rune* rune = offer.GetRune()) {
        picture.GetImage()->sprite = rune->readyImage;
        // 136 * 1.25 = 170, so a rune fills more of the 190 background than gear does at 136.
        picture.SetScale(RUNE_SCALE);
        RequireImage(*entry, "background").sprite = looks.frames.GetBlackBackgroundSprite();
        level.SetActive(true);
        level.GetText()->SetText("LVL " + std::to_string(rune->level));
        RequireNode(*entry, "equippedToken").SetActive(offer.isUpgrade);
    } else if (const EndlessGear* gear = offer.Gear()) {
        picture.GetImage()->sprite = GearPicture(*gear, looks.catalogue);
        picture.SetScale(GEAR_SCALE);
        RequireImage(*entry, "background").sprite = looks.frames.GetRarityFrame(gear->overrideRarity);
        // Both kinds set the level and the token, so a second Setup leaves no marks of a former
        // rune behind.
        level.SetActive(false);
        RequireNode(*entry, "equippedToken").SetActive(false);
    }
    // Replaces the handler of an earlier Setup. Without an onOpen the tap just clicks.
    entry->GetButton()->onTap = [this, onOpen = std::move(onOpen)] {
        looks.sounds.Play("Generic_Button", 4);
        if (onOpen) onOpen();
    };
}

const std::string& EndlessShopEntryController::PictureKey() const { return RequireImage(*entry, "picture").sprite; }

const std::string& EndlessShopEntryController::BackgroundKey() const { return RequireImage(*entry, "background").sprite; }

float EndlessShopEntryController::PictureScale() const { return RequireNode(*entry, "picture").Scale().x; }

const std::string& EndlessShopEntryController::PriceText() const { return RequireText(*entry, "priceText").Text(); }

const std::string& EndlessShopEntryController::LevelText() const { return RequireText(*entry, "levelText").Text(); }

// Reads the label's own switch, so the answer holds even while scrolling has hidden the whole
// tile.
bool EndlessShopEntryController::LevelShown() const { return RequireNode(*entry, "levelText").ActiveSelf(); }

bool EndlessShopEntryController::TokenShown() const { return RequireNode(*entry, "equippedToken").ActiveSelf(); }

}  // namespace delvyn
