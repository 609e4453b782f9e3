/*
 * Builds the page for one endless shop offer once, hidden, and refills the same nodes for each
 * offer shown. Setup stores the offer with its flags and hands on to the rune or gear filler,
 * which also decides which button appears. A button press goes through ShowBuyPopup to the
 * confirmation dialog, and a yes comes back to Purchase, which checks the offer and the coins
 * again before the shop sells. The flag justPurchased links the two halves: Purchase sets it
 * through Setup, and both buying methods then return early until another Setup clears it.
 */
#include "endless/EndlessShopMenuController.h"

#include "audio/SoundCues.h"
#include "common/RichTextColor.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessShopCustomer.h"
#include "endless/EndlessShopEntryController.h"
#include "run/LootUtility.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Both buttons share this spot, so the rune and gear fillers must leave exactly one of them shown.
constexpr Vec2 BUTTON_AT{0, 600};
constexpr Vec2 BUTTON_SIZE{420, 130};

Node& PageText(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color color = UiPalette::Text()) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize);
    node.SetPosition(at);
    node.GetText()->SetColor(color);
    return node;
}

Node& BuildPage(Node& parent) {
    Node& page = parent.AddChild("detailView");
    page.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    return page;
}

// The dark plate the number tile and the recharge time sit on.
Node& BuildBox(Node& page, const char* name) {
    // Both boxes built here lie at the same place, bonusBox for gear and rechargeBox for runes, so
    // showing one means hiding the other.
    Node& box = UiKit::Panel(page, name, {360, 100}, UiPalette::PanelDark());
    box.SetPosition(0, 330);
    return box;
}

// Makes a circle that swells and fades over the picture: at scale 0.4 it is 168 wide, at 1.4 it is
// 588. Scale and opacity both end at BURST_SECONDS, so the circle is fully transparent when the
// clip ends.
Node& BuildBurst(Node& page) {
    Node& burst = UiKit::Icon(page, "burst", UiKit::CIRCLE, {420, 420});
    burst.SetPosition(EndlessShopMenuController::PICTURE_AT);
    burst.GetImage()->tint = Color{0.37f, 0.74f, 1.0f, 0.5f};  // blue coins turning into the goods
    AnimationClip pop(LootExplosionController::BURST_SECONDS);
    pop.Track(TweenProperty::Scale,
              {{0.0f, Vec2{0.4f, 0.4f}}, {LootExplosionController::BURST_SECONDS, Vec2{1.4f, 1.4f}, Ease::OutQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {LootExplosionController::BURST_SECONDS, 0.0f}});
    burst.AddAnimator().AddState("burst", pop);
    return burst;
}
}  // namespace

// The initialisers rely on the order in which the members are declared: page comes first because
// bonusTile and burst are built under it. The bonus box and the burst node therefore exist before
// Build runs.
EndlessShopMenuController::EndlessShopMenuController(Node& parent, Services menuServices, EndlessShopController& owner)
    : services(menuServices),
      shop(owner),
      page(&BuildPage(parent)),
      bonusTile(BuildBox(*page, "bonusBox"), "bonusTile"),
      burst(BuildBurst(*page)) {
    Build();
    page->SetActive(false);
}

void EndlessShopMenuController::Build() {
    const float frameSize = PICTURE_SIZE + 60;
    UiKit::Icon(*page, "background", "", {frameSize, frameSize}).SetPosition(PICTURE_AT);
    UiKit::Icon(*page, "picture", "", {PICTURE_SIZE, PICTURE_SIZE}).SetPosition(PICTURE_AT);
    // The burst node was made in the initialiser list, before the background and picture. Moving
    // it to the end puts it after them among the children, while the texts and the token added
    // below still come after it.
    RequireNode(*page, "burst").SetAsLastSibling();
    PageText(*page, "levelText", {PICTURE_AT.x, PICTURE_AT.y + 215}, {200, 50}, 36, UiPalette::Gold());
    UiKit::Icon(*page, "equippedToken", "icon_equipped", {90, 90}).SetPosition(PICTURE_AT.x + 170, PICTURE_AT.y - 170);
    PageText(*page, "nameText", {0, 90}, {860, 80}, 56, UiPalette::Gold());
    PageText(*page, "descriptionText", {0, 200}, {860, 140}, 36);
    UiKit::Icon(*page, "statusIcon", "", {70, 70}).SetPosition(-360, 200);
    PageText(*page, "statusText", {40, 200}, {720, 100}, 36);
    bonusTile.Root().SetScale(1.3f);
    Node& recharge = BuildBox(*page, "rechargeBox");
    UiKit::Icon(recharge, "icon", "icon_recharge", {60, 60}).SetPosition(-130, 0);
    UiKit::Label(recharge, "label", "", {250, 70}, 36).SetPosition(30, 0);
    UiKit::Icon(*page, "coinIcon", "icon_blue_coin", {60, 60}).SetPosition(-70, 460);
    PageText(*page, "priceText", {40, 460}, {200, 70}, 48, UiPalette::BlueCoin());
    // Both buttons run the same handler; whether it means a purchase or an upgrade is read from
    // offer.isUpgrade at the press, not from the button's name.
    for (const char* name : {"buyButton", "upgradeButton"}) {
        Node& button = UiKit::Button(*page, name, std::string(name) == "buyButton" ? "BUY" : "UPGRADE", BUTTON_SIZE,
                                     [this] { ShowBuyPopup(); });
        button.SetPosition(BUTTON_AT);
    }
}

// ---- showing an offer ----

void EndlessShopMenuController::Setup(const EndlessShopOffer& shown, bool equippedRune, Comparing comparing,
                                      bool purchased, bool isUpgrade) {
    // The offer is copied and then its comparing and isUpgrade are replaced by the arguments,
    // which win over whatever the caller's offer held. All the flags must be in place before a
    // filler runs, since the fillers read them from the members. The loot must not be null,
    // because the price is read from it without a check.
    offer = shown;
    offer.comparing = comparing;
    offer.isUpgrade = isUpgrade;
    isEquippedRune = equippedRune;
    justPurchased = purchased;
    RequireText(*page, "priceText").SetText(std::to_string(offer.loot->GetCost(services.lap)));
    if (const Rune* rune = offer.GetRune()) ShowRune(*rune);
    else if (const EndlessGear* gear = offer.Gear()) ShowGear(*gear);
}

// Both fillers set the visibility of each part that the two kinds don't share, because the page
// keeps whatever the last offer left. Skipping one here would leave a gear's status or number tile
// on a rune's page.
void EndlessShopMenuController::ShowRune(const Rune& rune) {
    Node& picture = RequireNode(*page, "picture");
    picture.GetImage()->sprite = rune.readyImage;
    picture.SetScale(EndlessShopEntryController::RUNE_SCALE);
    RequireImage(*page, "background").sprite = services.frames.GetBlackBackgroundSprite();
    Node& level = RequireNode(*page, "levelText");
    level.SetActive(true);
    level.GetText()->SetText("LVL " + std::to_string(rune.level));
    RequireText(*page, "nameText").SetText(rune.displayName);
    Node& description = RequireNode(*page, "descriptionText");
    description.SetActive(true);
    description.GetText()->SetText(rune.GetDescription());
    RequireNode(*page, "statusIcon").SetActive(false);
    RequireNode(*page, "statusText").SetActive(false);
    RequireNode(*page, "bonusBox").SetActive(false);
    RequireNode(*page, "rechargeBox").SetActive(true);
    RequireText(*page, "rechargeBox/label").SetText(std::to_string(rune.chargeTime) + " CARDS");
    RequireNode(*page, "equippedToken").SetActive(isEquippedRune);
    if (offer.isUpgrade) {
        SetButton("buyButton", false, false);
        SetButton("upgradeButton", true, !justPurchased);
    } else {
        SetButton("buyButton", true, !justPurchased);
        SetButton("upgradeButton", false, false);
    }
}

void EndlessShopMenuController::ShowGear(const EndlessGear& gear) {
    Node& picture = RequireNode(*page, "picture");
    picture.GetImage()->sprite = EndlessShopEntryController::GearPicture(gear, services.catalogue);
    picture.SetScale(EndlessShopEntryController::GEAR_SCALE);
    RequireImage(*page, "background").sprite = services.frames.GetRarityFrame(gear.overrideRarity);
    RequireNode(*page, "levelText").SetActive(false);
    // Gear ignores isEquippedRune and asks the customer instead, so the token reflects what is
    // owned at the moment the page is filled.
    RequireNode(*page, "equippedToken").SetActive(services.customer.HasPlayerOwnedGear(gear));
    RequireText(*page, "nameText").SetText(gear.GetName());
    RequireNode(*page, "descriptionText").SetActive(false);
    ShowStatus(gear.GetStatusID());
    const bool weapon = gear.IsWeapon();
    RequireNode(*page, "bonusBox").SetActive(true);
    bonusTile.Setup(weapon ? LootType::Weapon : LootType::Armor,
                    weapon ? gear.GetDamage(services.lap) : gear.GetHealth(services.lap), offer.comparing);
    RequireNode(*page, "rechargeBox").SetActive(false);
    SetButton("buyButton", true, !justPurchased);
    SetButton("upgradeButton", false, false);
}

// An ID of 0 or less skips the lookup, and an ID the catalogue answers with null ends the same
// way: the icon is hidden and the text emptied. The emptying matters because the text node stays
// active and would otherwise keep the last gear's status.
void EndlessShopMenuController::ShowStatus(int statusID) {
    std::shared_ptr<const Status> status = statusID > 0 ? services.catalogue.GetStatusByID(statusID) : nullptr;
    Node& icon = RequireNode(*page, "statusIcon");
    Node& text = RequireNode(*page, "statusText");
    icon.SetActive(status != nullptr);
    text.SetActive(true);
    if (!status) {
        text.GetText()->SetText("");
        return;
    }
    icon.GetImage()->sprite = services.statuses.GetStatusSpriteByStatusType(status->StatusType).name;
    text.GetText()->SetText(StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(status->StatusType, status->Level));
}

void EndlessShopMenuController::SetButton(const char* name, bool shown, bool active) {
    Node& button = RequireNode(*page, name);
    button.SetActive(shown);
    button.GetButton()->interactable = active;
    // A spent button shows dimmed, so it never looks like a purchase still to make.
    button.SetOpacity(active ? 1.0f : 0.5f);
}

// ---- buying ----

std::string EndlessShopMenuController::NotEnoughText(const std::string& name, bool isUpgrade) {
    return "You don't have enough " + Colorize("BLUE COINS", BLUE_COIN_COLOR) + (isUpgrade ? " to upgrade " : " to buy ") +
           name + ". \n Keep going to get more!";
}

std::string EndlessShopMenuController::BuyQuestion(int price, const std::string& name) {
    return "Are you sure you want to use \n " + Colorize(std::to_string(price) + " BLUE COINS", BLUE_COIN_COLOR) +
           " to buy " + name + "?";
}

std::string EndlessShopMenuController::UpgradeQuestion(int price, const std::string& name, int newLevel) {
    return "Are you sure you want to use \n " + Colorize(std::to_string(price) + " BLUE COINS", BLUE_COIN_COLOR) +
           " to upgrade " + name + " to LVL " + std::to_string(newLevel) + "?";
}

void EndlessShopMenuController::ShowBuyPopup() {
    if (!offer.loot || justPurchased) return;
    services.sounds.Play("Generic_Button", 4);
    const int price = offer.loot->GetCost(services.lap);
    const std::string name = offer.Name();
    // Having exactly the price is enough: 500 coins buy an offer of 500, while 499 bring the
    // refusal, which gets an empty callback.
    if (services.customer.CurrentCoins() < price) {
        services.confirm.SetupNew(NotEnoughText(name, offer.isUpgrade), ConfirmType::GenericNotEnough, {});
        return;
    }
    const Rune* rune = offer.GetRune();
    // The rune on an upgrade offer is already the record of the next level, so its own level is
    // the one to name as reached.
    const std::string question = offer.isUpgrade && rune ? UpgradeQuestion(price, name, rune->level)
                                                         : BuyQuestion(price, name);
    // The callback keeps its own copy, which shares ownership of the loot, so the record lives
    // until the answer comes even if the page has moved on. Purchase compares this copy with the
    // page's offer.
    const EndlessShopOffer asked = offer;
    services.confirm.SetupNew(question, ConfirmType::Confirm, [this, asked] { Purchase(asked); });
}

// Loot is compared by pointer, so a separate record with equal contents counts as a different
// offer and the answer is dropped. Loot that is neither gear nor a rune passes the checks but
// sells nothing.
void EndlessShopMenuController::Purchase(const EndlessShopOffer& bought) {
    // Checked again at the moment of paying: the page may have changed while the dialog waited.
    if (bought.loot != offer.loot || justPurchased) return;
    const int price = bought.loot->GetCost(services.lap);
    if (services.customer.CurrentCoins() < price) {
        services.confirm.SetupNew(NotEnoughText(bought.Name(), bought.isUpgrade), ConfirmType::GenericNotEnough, {});
        return;
    }
    if (auto gear = std::dynamic_pointer_cast<const EndlessGear>(bought.loot)) {
        shop.Cue("purchase");
        shop.BuyGear(gear);
        // Refilling the page after BuyGear means ShowGear asks the customer about the piece once
        // the sale is done. The fourth argument spends the button and blocks a second purchase;
        // the second has no effect for gear.
        Setup(bought, false, bought.comparing, true, false);
        const bool armor = gear->loot && gear->loot->LootType == LootType::Armor;
        Celebrate(armor ? "Equip_Armor" : "Equip_Weapon");
    } else if (const EndlessRune* rune = bought.RuneOffer(); rune && bought.isUpgrade) {
        Setup(bought, true, bought.comparing, true, true);
        shop.UpgradeRune(*rune);
        Celebrate("Buy_Rune");
    } else if (rune) {
        shop.Cue("purchase");
        shop.BuyRune(*rune);
        Setup(bought, true, bought.comparing, true, false);
        Celebrate("Buy_Rune");
    }
}

void EndlessShopMenuController::Celebrate(const char* sound) {
    ++bursts;
    burst.Explode();
    if (Animator* animator = RequireNode(*page, "burst").GetAnimator()) animator->Play("burst");
    services.sounds.Play(sound, 1);
}

// ---- what the page shows ----

bool EndlessShopMenuController::ButtonShown(const char* name) const { return RequireNode(*page, name).ActiveSelf(); }

// A spent button is shown but not active, so this and ButtonShown can differ.
bool EndlessShopMenuController::ButtonActive(const char* name) const {
    return RequireNode(*page, name).GetButton()->interactable;
}

bool EndlessShopMenuController::TokenShown() const { return RequireNode(*page, "equippedToken").ActiveSelf(); }

const std::string& EndlessShopMenuController::Text(const char* name) const { return RequireText(*page, name).Text(); }

bool EndlessShopMenuController::Shown(const char* name) const { return RequireNode(*page, name).ActiveSelf(); }

}  // namespace delvyn
