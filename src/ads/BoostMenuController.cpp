/*
 * Runs a boost shop's menu from choice to sale, with the derived shop supplying levels, prices and
 * the celebration. Setup takes the owned level as the floor; the plus and minus handlers move the
 * chosen level, keep running price sums and refresh the buttons and texts. A buy button leads
 * through ShowBuyPopup's funds check and the confirmation dialog to PurchaseCurrentUpgrade, which
 * pays, celebrates, stores the level and calls Setup again. The chosen level, the floor and the
 * two sums must change together, since the purchase charges the sums as they stand.
 */
#include "ads/BoostMenuController.h"

#include <algorithm>
#include <climits>

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/SpawnAndKillTimer.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
constexpr float KEEPER_Y = -320.0f;
constexpr float LEVEL_Y = -40.0f;
constexpr float BOOST_Y = 130.0f;
constexpr float STEP_X = 390.0f;
constexpr float DESCRIPTION_Y = 320.0f;
constexpr float BUY_Y = 520.0f;
constexpr float BURST_SIZE = 420.0f;

// Keeps the amount within 0..INT_MAX before Pay negates it: the negation then fits an int, and a
// negative sum becomes 0 instead of a gift.
int ClampedToInt(long long amount) { return static_cast<int>(std::clamp<long long>(amount, 0, INT_MAX)); }

// A gold ring that swells and fades where a sale lands.
void MakeBurst(Node& copy) {
    copy.SetSize(BURST_SIZE, BURST_SIZE);
    Image& ring = copy.AddImage(UiKit::CIRCLE);
    ring.tint = Color{1.0f, 0.85f, 0.35f, 0.55f};
    World* world = World::Current();
    // Without a current world or a tween runner the ring is simply left still. With one, it grows
    // for the full 1.2 s, keeps its starting opacity for the first 0.6 s and fades over the
    // remaining 0.6 s.
    if (TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr) {
        tweens->Scale(copy, 1.8f, BoostMenuController::BURST_SECONDS).SetEase(Ease::OutCubic);
        tweens->Fade(copy, 0.0f, BoostMenuController::BURST_SECONDS * 0.5f)
            .SetDelay(BoostMenuController::BURST_SECONDS * 0.5f);
    }
}
}  // namespace

BoostMenuController::BoostMenuController(Node& parent, const BoostMenuLook& shopLook, const BoostMenuCollaborators& with)
    : look(shopLook),
      sounds(with.sounds),
      players(with.players),
      confirm(with.confirm),
      topBar(with.topBar),
      shopkeeperCue(with.shopkeeperCue),
      close(with.close),
      burst(std::make_unique<SpawnAndKillTimer>(MakeBurst, BURST_SECONDS)) {
    // The menu is built hidden and with placeholder texts: the derived shop's overrides cannot be
    // reached from the base constructor, so levels and prices wait for Setup.
    root = &UiKit::Screen(parent, look.nodeName);
    Build();
    root->SetActive(false);
}

// Defined here, where SpawnAndKillTimer is a complete type; the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
BoostMenuController::~BoostMenuController() = default;

void BoostMenuController::Build() {
    Node& background = UiKit::Panel(*root, "background", {Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT}, UiPalette::Panel());
    background.SetPosition(0, 0);

    Node& header = UiKit::Label(*root, "headerText", look.title, {640, 100}, 56);
    header.SetPosition(0, HEADER_Y);
    header.GetText()->SetColor(UiPalette::Gold());
    // Has no action until Setup assigns the close callback.
    backButton = &AddButton("backButton", "BACK", {-400, HEADER_Y}, {200, 90}, {});

    Node& keeper = UiKit::Icon(*root, "keeper", look.keeperPicture, {380, 380});
    keeper.SetPosition(-150, KEEPER_Y);
    balloonAnchor = &root->AddChild("balloonAnchor");
    balloonAnchor->SetPosition(230, KEEPER_Y - 120);
    balloonAnchor->SetSize(360, 200);

    levelText = &UiKit::Label(*root, "levelText", "", {800, 70}, 40);
    levelText->SetPosition(0, LEVEL_Y);
    levelText->GetText()->SetColor(UiPalette::Parchment());
    boostText = &UiKit::Label(*root, "boostText", "", {560, 200}, 72);
    boostText->SetPosition(0, BOOST_Y);
    burst->AttachTo(*boostText);
    minusButton = &AddButton("minusButton", "-", {-STEP_X, BOOST_Y}, {160, 150}, [this] { MinusButtonPress(); });
    plusButton = &AddButton("plusButton", "+", {STEP_X, BOOST_Y}, {160, 150}, [this] { PlusButtonPress(); });

    Node& description = UiKit::Label(*root, "descriptionText", look.description, {860, 120}, 34);
    description.SetPosition(0, DESCRIPTION_Y);
    description.GetText()->SetColor(UiPalette::TextDim());

    gemBuyButton = &AddBuyButton("gemBuyButton", "icon_gem", UiPalette::Gem(), -220, [this] { ShowBuyPopup(true); });
    coinBuyButton = &AddBuyButton("coinBuyButton", "icon_coin", UiPalette::Coin(), 220, [this] { ShowBuyPopup(false); });
}

// The currency's icon beside the price.
Node& BoostMenuController::AddBuyButton(const std::string& name, const std::string& icon, Color priceColor, float x,
                                        std::function<void()> onTap) {
    Node& button = AddButton(name, "0", {x, BUY_Y}, {380, 140}, std::move(onTap));
    UiKit::Icon(button, "icon", icon, {80, 80}).SetPosition(-125, 0);
    // Relies on UiKit::Button naming its text child "label"; UpdateBoostChange finds the price
    // text by the same name.
    Node& label = *button.Find("label");
    label.SetPosition(40, 0);
    label.SetSize(260, 120);
    label.GetText()->SetColor(priceColor);
    return button;
}

Node& BoostMenuController::AddButton(const std::string& name, const std::string& label, Vec2 position, Vec2 size,
                                     std::function<void()> onTap) {
    Node& button = UiKit::Button(*root, name, label, size, std::move(onTap));
    button.SetPosition(position);
    return button;
}

// ---- The menu ----

void BoostMenuController::Setup(bool fromTown) {
    root->SetActive(true);
    if (fromTown) Cue(GREETING);
    // Going back to the owned level discards any choice not bought, and the sums must return to
    // zero with it.
    currentBoost = OwnedLevel();
    minBoost = currentBoost;
    currentCoinCost = 0;
    currentGemCost = 0;
    UpdateBoostChange();
    CheckButtonInteractable();
    backButton->GetButton()->onTap = close;
}

void BoostMenuController::PlusButtonPress() {
    if (currentBoost >= MAX_BOOST) return;
    ++currentBoost;
    // The level is raised first, so the price added is that of the level just reached: from owned
    // level 5, two presses add the prices of levels 6 and 7.
    currentCoinCost += CoinPriceOf(currentBoost);
    currentGemCost += GemPriceOf(currentBoost);
    CheckButtonInteractable();
    UpdateBoostChange();
}

void BoostMenuController::MinusButtonPress() {
    if (currentBoost <= minBoost) return;
    // Mirrors the plus press in reverse order: the price of the level being given up comes off
    // before the step down. From 7 back to 6, level 7's price is removed and level 6's stays in
    // the sum.
    currentCoinCost -= CoinPriceOf(currentBoost);
    currentGemCost -= GemPriceOf(currentBoost);
    --currentBoost;
    CheckButtonInteractable();
    UpdateBoostChange();
}

// Nothing is for sale until a level above the owned one is chosen.
void BoostMenuController::CheckButtonInteractable() {
    const bool chosen = currentBoost > minBoost;
    SetLive(*minusButton, chosen);
    // At an owned level of 100 this leaves all four buttons off, as nothing above it can be
    // chosen.
    SetLive(*plusButton, currentBoost < MAX_BOOST);
    SetLive(*gemBuyButton, chosen);
    SetLive(*coinBuyButton, chosen);
}

void BoostMenuController::SetLive(Node& button, bool live) {
    button.GetButton()->interactable = live;
    button.GetImage()->tint = live ? UiPalette::Button() : UiPalette::ButtonMuted();
}

void BoostMenuController::UpdateBoostChange() {
    boostText->GetText()->SetText(BoostText(PercentOf(currentBoost), look.bonusWord));
    gemBuyButton->Find("label")->GetText()->SetText(std::to_string(currentGemCost));
    coinBuyButton->Find("label")->GetText()->SetText(std::to_string(currentCoinCost));
    std::string level = "LEVEL " + std::to_string(minBoost);
    if (currentBoost > minBoost) level += " -> " + std::to_string(currentBoost);
    levelText->GetText()->SetText(level);
}

std::string BoostMenuController::BoostText(float percent, std::string_view bonusWord) {
    return "<color=#FFE400>+" + ShortestFloat(percent) + "</color>%\nBonus <color=#FFE400>" + std::string(bonusWord) +
           "</color>";
}

std::string BoostMenuController::GemQuestion(long long gems) {
    return "Are you sure you want to use \n <color=#A4B5FF>" + std::to_string(gems) + " GEMS</color> to upgrade?";
}

std::string BoostMenuController::CoinQuestion(long long coins) {
    return "Are you sure you want to use \n <color=#FFE400>" + std::to_string(coins) + " COINS</color> to upgrade?";
}

const std::string& BoostMenuController::ShownText() const { return boostText->GetText()->Text(); }

// ---- The sale ----

// Funds are weighed here, when the player asks; the purchase itself trusts this answer.
void BoostMenuController::ShowBuyPopup(bool payWithGems) {
    // A missing player counts as having no funds, so any positive price is refused. Funds equal to
    // the price are enough: 50 gems cover a cost of 50.
    const Player* player = players.PeekPlayer();
    const long long gems = player ? player->Gems : 0;
    const long long coins = player ? player->Coins : 0;
    if (payWithGems && gems < currentGemCost) {
        confirm.SetupNew("", ConfirmType::TakeToShop, [] {});
    } else if (!payWithGems && coins < currentCoinCost) {
        confirm.SetupNew("", ConfirmType::None, [] {});
    } else {
        const std::string question = payWithGems ? GemQuestion(currentGemCost) : CoinQuestion(currentCoinCost);
        confirm.SetupNew(question, ConfirmType::Confirm, [this, payWithGems] {
            // Written only when the dialog runs this callback, so merely asking the question does
            // not change the currency that Pay and the celebration read.
            withGems = payWithGems;
            PurchaseCurrentUpgrade();
        });
    }
}

void BoostMenuController::PurchaseCurrentUpgrade() {
    // A second confirmation of the same sale finds the menu already started over: nothing chosen.
    if (currentBoost <= minBoost) return;
    // The order matters: Pay reads the sums that Setup clears, and the new level must be stored
    // before Setup reads it back as the floor.
    Pay();
    CelebrateUpgrade(withGems);
    StoreLevel(currentBoost);
    Setup(false);
}

// Spends by adding a negative amount, then refreshes the top bar for the spent currency only.
void BoostMenuController::Pay() {
    if (withGems) {
        players.AddGemsToPlayer(-ClampedToInt(currentGemCost));
        topBar.UpdateTownGems();
    } else {
        players.AddCoinsToPlayer(-ClampedToInt(currentCoinCost));
        topBar.UpdateTownCoins();
    }
}

void BoostMenuController::Cue(std::string_view moment) { shopkeeperCue.Emit(look.shop, moment, *balloonAnchor); }

void BoostMenuController::PlayUpgradeSound(std::string_view baseName) { sounds.Play(baseName, UPGRADE_CHANNEL); }

void BoostMenuController::SpawnBurst() { burst->Spawn(); }

}  // namespace delvyn
