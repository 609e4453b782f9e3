/*
 * Lets the player pick a target level for one gear slot, adds up its price and carries out the
 * purchase. Setup takes the owned level as the start; plus and minus then move currentBoost, and
 * each move updates the price, the buttons and the card. BuyButton checks the balance and asks for
 * confirmation, and PurchaseCurrentUpgrade applies the result and runs Setup again from the new
 * level. The chosen level never drops below startingBoost.
 */
#include "town/GearUpgradeAreaController.h"

#include "audio/SoundCues.h"
#include "platform/scene/AnimationClip.h"
#include "profile/GearUpgradeMath.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/EquippedPopupLayout.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "town/TownEvents.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr const char* SHOP = "smith";
constexpr float CARD_SCALE = 0.72f;
constexpr float CARD_Y = -170.0f;
constexpr float ROW_Y = 370.0f;

Node& BuildRoot(Node& parent) {
    Node& root = parent.AddChild("upgradeArea");
    root.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    return root;
}

Node& PlacedCard(Node& root) {
    Node& card = EquippedPopupLayout::BuildCard(root, "gearCard");
    card.SetPosition(0, CARD_Y);
    card.SetScale(CARD_SCALE);
    return card;
}

// A colour string that can't be parsed falls back to the normal text colour.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(UiPalette::Text()); }

// Sets the tint together with the interactable flag, so a locked button also looks locked.
void Enable(Node& button, bool enabled) {
    button.GetButton()->interactable = enabled;
    button.GetImage()->tint = enabled ? UiPalette::Button() : UiPalette::ButtonMuted();
}
}  // namespace

GearUpgradeAreaController::GearUpgradeAreaController(Node& parent, Node& balloonAnchor, PlayerController& playerService,
                                                     SoundCues& cues, PotionConfirmMenuController& confirmDialog,
                                                     NewTopBarController& bar, TownEvents& townEvents)
    : balloon(balloonAnchor),
      players(playerService),
      sounds(cues),
      confirm(confirmDialog),
      topBar(bar),
      events(townEvents),
      root(&BuildRoot(parent)),
      card(PlacedCard(*root)) {
    burst = &UiKit::Icon(*root, "burst", UiKit::CIRCLE, {420, 420});
    // The offset is in the card's own units, so it is scaled like the card: -170 - 130 * 0.72 =
    // -263.6, which is above the card's centre.
    burst->SetPosition(0, CARD_Y - 130.0f * CARD_SCALE);
    burst->GetImage()->tint = Color{1.0f, 0.85f, 0.4f, 0.8f};
    // Invisible until played. The clip also ends at opacity 0, so nothing has to hide the burst
    // afterwards.
    burst->SetOpacity(0.0f);
    AnimationClip clip(BURST_SECONDS);
    // The circle pops from 0.3 to 1.2 times its size in the first 0.21 s, then keeps growing
    // slowly while it fades out by 0.7 s.
    clip.Track(TweenProperty::Scale, {{0.0f, Vec2{0.3f, 0.3f}},
                                      {BURST_SECONDS * 0.3f, Vec2{1.2f, 1.2f}, Ease::OutQuad},
                                      {BURST_SECONDS, Vec2{1.4f, 1.4f}}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {BURST_SECONDS * 0.4f, 0.9f}, {BURST_SECONDS, 0.0f}});
    burst->AddAnimator().AddState("burst", clip);

    upgradeTag = &UiKit::Panel(*root, "upgradeTag", {300, 80}, UiPalette::PanelDark());
    upgradeTag->SetPosition(0, 250);
    UiKit::Label(*upgradeTag, "label", "UPGRADE", {280, 70}, 44).GetText()->SetColor(UiPalette::Gold());

    minusButton = &UiKit::Button(*root, "minusButton", "-", {150, 150}, [this] { SubtractArrow(); });
    minusButton->SetPosition(-330, ROW_Y);
    plusButton = &UiKit::Button(*root, "plusButton", "+", {150, 150}, [this] { AddArrow(); });
    plusButton->SetPosition(330, ROW_Y);

    Node& costPanel = UiKit::Panel(*root, "costPanel", {380, 130}, UiPalette::PanelDark());
    costPanel.SetPosition(0, ROW_Y);
    coinIcon = &UiKit::Icon(costPanel, "coinIcon", "icon_coin", {80, 80});
    coinIcon->SetPosition(-120, 0);
    // Shares its place with the coin icon; Setup shows one of the two.
    gemIcon = &UiKit::Icon(costPanel, "gemIcon", "icon_gem", {80, 80});
    gemIcon->SetPosition(-120, 0);
    costText = &UiKit::Label(costPanel, "costText", "0", {220, 100}, 60);
    costText->SetPosition(50, 0);

    buyButton = &UiKit::Button(*root, "buyButton", "BUY", {420, 140}, [this] { BuyButton(); });
    buyButton->SetPosition(0, ROW_Y + 180.0f);
    root->SetActive(false);
    AttachTo(*root);
}

// The owned level of the current slot, read from the player at each call; 0 when no player is
// loaded. Weapons use DamageBoost, and the other slot uses HealthBoost.
int GearUpgradeAreaController::SlotLevel() const {
    const Player* player = players.PeekPlayer();
    if (!player) return 0;
    return lootType == LootType::Weapon ? player->DamageBoost : player->HealthBoost;
}

void GearUpgradeAreaController::Setup(LootType lType) {
    lootType = lType;
    // Has to be set before PaysWithGems is asked below, because that answer depends on the
    // starting level alone.
    startingBoost = SlotLevel();
    currentBoost = startingBoost;
    ShowCard();
    const bool gems = PaysWithGems();
    costText->GetText()->SetColor(Hex(gems ? GEM_COLOR : COIN_COLOR));
    gemIcon->SetActive(gems);
    coinIcon->SetActive(!gems);
    currentCost = 0;
    costText->GetText()->SetText("0");
    RefreshButtons();
    // Comes after the reset to "0", which would otherwise overwrite the text.
    if (currentBoost >= GearUpgradeMath::MAX_LEVEL) costText->GetText()->SetText(MAX_TEXT);
}

// Coin levels and the gem level are never sold together: from +0 or +1 the page goes up to +2,
// and +3 is offered only to gear already at +2.
bool GearUpgradeAreaController::PlusAllowed() const {
    // Starting at +1, plus works once and stops at 2, because the start of 1 is below 2. Starting
    // at +2, the second test doesn't hold and 3 can be chosen.
    if (currentBoost >= GearUpgradeMath::MAX_LEVEL) return false;
    return !(currentBoost == FIRST_GEM_LEVEL - 1 && startingBoost < FIRST_GEM_LEVEL - 1);
}

void GearUpgradeAreaController::RefreshButtons() {
    const bool plus = PlusAllowed();
    Enable(*plusButton, plus);
    upgradeTag->SetActive(plus);
    // Minus and buy share one condition: at least one level above the owned one is chosen.
    const bool changed = currentBoost != startingBoost;
    Enable(*minusButton, changed);
    Enable(*buyButton, changed);
}

void GearUpgradeAreaController::ShowCard() {
    // Looks the item up at the chosen level, not the owned one, so the card previews the upgrade.
    // The last argument is true only during such a preview.
    const Loot item = players.GetPlayerLootByType(lootType, currentBoost);
    card.ShowGear(item, currentBoost > 0 ? "+" + std::to_string(currentBoost) : "", currentBoost > startingBoost);
}

void GearUpgradeAreaController::AddArrow() {
    // Checked here as well as through the button state, since the method is public. A refused call
    // makes no sound.
    if (!PlusAllowed()) return;
    sounds.Play("Generic_Button", 0);
    ++currentBoost;
    UpdateCostPanel(true);
}

void GearUpgradeAreaController::SubtractArrow() {
    if (currentBoost <= startingBoost) return;
    sounds.Play("Generic_Button", 0);
    --currentBoost;
    UpdateCostPanel(false);
}

// Expects currentBoost to have moved already. Going up adds the price of the level just reached,
// and going down takes off the price of the level just left, which is currentBoost + 1. If +1 cost
// 100 and +2 cost 250, two taps on plus from +0 would give 100 then 350, and one on minus 100
// again. Back at the start the total is set to 0 outright.
void GearUpgradeAreaController::UpdateCostPanel(bool pos) {
    const int lType = static_cast<int>(lootType);
    if (currentBoost == startingBoost) currentCost = 0;
    else if (pos) currentCost += players.GetUpgradeCost(lType, currentBoost);
    else currentCost -= players.GetUpgradeCost(lType, currentBoost + 1);
    costText->GetText()->SetText(std::to_string(currentCost));
    RefreshButtons();
    ShowCard();
}

// The amount is wrapped in a rich text colour tag matching its currency. For example, a cost of 50
// and level 2 ask for "50 COINS" to reach "(+2)".
std::string GearUpgradeAreaController::ConfirmText(int cost, int level) {
    if (level >= GearUpgradeMath::MAX_LEVEL) {
        return std::string("Are you sure you want to use \n <color=") + GEM_COLOR + ">" + std::to_string(cost) +
               " GEMS</color> to upgrade to (+3)?";
    }
    return std::string("Are you sure you want to use \n <color=") + COIN_COLOR + ">" + std::to_string(cost) +
           " COINS</color> to upgrade to (+" + std::to_string(level) + ")?";
}

void GearUpgradeAreaController::BuyButton() {
    // A second tap while the question is up asks nothing new.
    if (currentBoost == startingBoost || confirm.IsOpen()) return;
    const Player* player = players.PeekPlayer();
    if (!player) return;
    // Decided by the target level, while the icon in the price panel follows the starting level.
    // The two agree because PlusAllowed lets the top level be chosen only from the level just
    // below it.
    const bool gems = currentBoost >= GearUpgradeMath::MAX_LEVEL;
    const int owned = gems ? player->Gems : player->Coins;
    if (owned < currentCost) {
        // A shortage of gems uses the dialog type that leads to the shop, and a shortage of coins
        // the plain one. The callback is empty, so no answer can buy.
        confirm.SetupNew("", gems ? ConfirmType::TakeToShop : ConfirmType::None, {});
        return;
    }
    // The answer buys what was asked: once bought, the page starts from the new level, and a
    // second answer to the same question finds nothing left to buy.
    const int askedFrom = startingBoost;
    const int askedTo = currentBoost;
    confirm.SetupNew(ConfirmText(currentCost, currentBoost), ConfirmType::Confirm, [this, askedFrom, askedTo] {
        // After buying +0 to +2, Setup has moved startingBoost to 2, so the remembered 0 no longer
        // matches.
        if (startingBoost == askedFrom && currentBoost == askedTo) PurchaseCurrentUpgrade();
    });
}

// Does not check the balance; BuyButton does that before it asks. A call with no level chosen
// returns without effect.
void GearUpgradeAreaController::PurchaseCurrentUpgrade() {
    const int levels = currentBoost - startingBoost;
    if (levels <= 0) return;
    const bool gems = currentBoost >= GearUpgradeMath::MAX_LEVEL;
    events.shopkeeperCue.Emit(SHOP, gems ? "afterUpgradeGems" : "afterUpgrade", balloon);
    sounds.Play("Blacksmith_Upgrade", 0);
    PlayBurst();
    // Sent before the new level is stored, so a listener that reads the player during this call
    // still finds the old one. It carries the number of levels gained.
    events.gearUpgraded.Emit(lootType, levels);
    players.AddToStat(PlayerStatistics::TOTAL_GEAR_UPGRADES, levels);
    // Stores the level reached, whereas the statistic above grows by the difference: from +0 to +2
    // it stores 2 and adds 2, from +1 to +2 it stores 2 and adds 1.
    players.SetPlayerBoost(static_cast<int>(lootType), currentBoost);
    if (gems) {
        players.AddGemsToPlayer(-currentCost);
        topBar.UpdateTownGems();
    } else {
        players.AddCoinsToPlayer(-currentCost);
        topBar.UpdateTownCoins();
    }
    // Must stay last: it sets currentCost to 0, which the payment above still needs, and it reads
    // the level stored by SetPlayerBoost.
    Setup(lootType);
}

void GearUpgradeAreaController::PlayBurst() {
    // Moved behind its siblings in the list so that it draws over the card and the panels built
    // after it.
    burst->SetAsLastSibling();
    burst->GetAnimator()->Play("burst");
}

const std::string& GearUpgradeAreaController::CostText() const { return costText->GetText()->Text(); }

bool GearUpgradeAreaController::PlusEnabled() const { return plusButton->GetButton()->interactable; }

bool GearUpgradeAreaController::MinusEnabled() const { return minusButton->GetButton()->interactable; }

bool GearUpgradeAreaController::BuyEnabled() const { return buyButton->GetButton()->interactable; }

}  // namespace delvyn
