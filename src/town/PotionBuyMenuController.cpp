/*
 * Runs a shop page with two views: a grid of potion tiles, and a page for one potion with a count
 * and two prices. Setup stops old sequences, builds the grid and schedules a greeting; a tapped
 * tile leads to ShowPotionBuyMenu, and from there ShowBuyPopup asks through the confirm dialog
 * before Buy completes the purchase. Both views share one back button, so the view being shown
 * installs its own action on it. The selected potion and the count drive the prices, so both must
 * be set before ShowCounts runs.
 */
#include "town/PotionBuyMenuController.h"

#include "audio/SoundCues.h"
#include "common/RichTextColor.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/Potion.h"
#include "platform/Settings.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/PotionSelectEntry.h"
#include "town/TownEvents.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
constexpr Vec2 MERCHANT_AT{-300, -430};
constexpr float MERCHANT_FLY_FROM = -900.0f;  // off the left edge
constexpr float TILES_TOP = -90.0f;
// With tiles of 300 by 320, steps of 320 and 340 leave a gap of 20 units both across and down.
constexpr float TILE_STEP_X = 320.0f;
constexpr float TILE_STEP_Y = 340.0f;
constexpr int TILE_COLUMNS = 3;

Node& ShopButton(Node& parent, const char* name, const std::string& label, Vec2 at, Vec2 size,
                 std::function<void()> onTap) {
    Node& button = UiKit::Button(parent, name, label, size, std::move(onTap));
    button.SetPosition(at);
    return button;
}

// The text starts empty; Setup fills the header, and opening a potion's page fills the rest.
Node& ShopText(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color color = UiPalette::Text()) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize);
    node.SetPosition(at);
    node.GetText()->SetColor(color);
    return node;
}
}  // namespace

PotionBuyMenuController::PotionBuyMenuController(Node& parent, Parts parts)
    : events(parts.events),
      sounds(parts.sounds),
      players(parts.players),
      potions(parts.potions),
      catalogue(parts.catalogue),
      settings(parts.settings),
      confirm(parts.confirm),
      topBar(parts.topBar),
      slideOut(parts.slideOut),
      resumeCardBacks(std::move(parts.resumeCardBacks)) {
    root = &parent.AddChild("potionShop");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    headerText = &ShopText(*root, "headerText", {60, HEADER_Y}, {760, 100}, 52, UiPalette::Gold());
    // Built without an action, because the right one depends on the view; SetBackAction supplies
    // it later.
    backButton = &ShopButton(*root, "backButton", "BACK", {-420, HEADER_Y}, {200, 90}, {});

    merchant = &UiKit::Icon(*root, "merchant", TOWN_PICTURE, {320, 320});
    merchant->SetPosition(MERCHANT_AT);
    // Moves x alone, from -900 to -300, so the height set by MERCHANT_AT stays as it is.
    AnimationClip flyIn(FLY_IN_SECONDS);
    flyIn.Track(TweenProperty::PositionX, {{0.0f, MERCHANT_FLY_FROM}, {FLY_IN_SECONDS, MERCHANT_AT.x, Ease::OutCubic}});
    merchant->AddAnimator().AddState("flyin", flyIn);
    balloonAnchor = &root->AddChild("balloonAnchor");
    balloonAnchor->SetPosition(120, -470);
    balloonAnchor->SetSize(520, 200);

    listView = &root->AddChild("listView");
    listView->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    tilesNode = &listView->AddChild("tiles");
    tilesNode->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);

    detailView = &root->AddChild("detailView");
    detailView->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    Node& glow = UiKit::Icon(*detailView, "potionGlow", "", {380, 380});
    glow.SetPosition(0, -120);
    glow.GetImage()->tint = Color{1.0f, 0.85f, 0.4f, 0.45f};  // a warm halo behind the bottle
    UiKit::Icon(*detailView, "potionPicture", "", {320, 320}).SetPosition(0, -120);
    burst = &UiKit::Icon(*detailView, "buyBurst", UiKit::CIRCLE, {360, 360});
    burst->SetPosition(0, -120);
    burst->GetImage()->tint = Color{1.0f, 0.9f, 0.4f, 0.5f};
    // Over 0.6 seconds the 360-unit circle grows from 144 to 504 units across while fading out, so
    // nothing is visible by the time PlayBurst switches it off.
    AnimationClip pop(BURST_SECONDS);
    pop.Track(TweenProperty::Scale, {{0.0f, Vec2{0.4f, 0.4f}}, {BURST_SECONDS, Vec2{1.4f, 1.4f}, Ease::OutQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {BURST_SECONDS, 0.0f}});
    burst->AddAnimator().AddState("burst", pop);
    burst->SetActive(false);
    ShopText(*detailView, "nameText", {0, 90}, {800, 80}, 56, UiPalette::Gold());
    ShopText(*detailView, "descriptionText", {0, 200}, {820, 130}, 36);
    ShopText(*detailView, "ownedText", {0, 300}, {600, 60}, 36, UiPalette::Parchment());
    // This node is kept because ShowCounts greys it out at the minimum; plus needs no pointer, as
    // it stays tappable and ChangeCount holds the upper limit.
    minusButton = &ShopButton(*detailView, "minusButton", "-", {-200, 410}, {130, 110}, [this] { ChangeCount(-1); });
    ShopText(*detailView, "countText", {0, 410}, {220, 100}, 64);
    ShopButton(*detailView, "plusButton", "+", {200, 410}, {130, 110}, [this] { ChangeCount(1); });
    ShopButton(*detailView, "gemButton", "", {-220, 580}, {400, 130}, [this] {
        sounds.Play("Generic_Button", 0);
        ShowBuyPopup(true);
    });
    ShopButton(*detailView, "coinButton", "", {220, 580}, {400, 130}, [this] {
        sounds.Play("Generic_Button", 0);
        ShowBuyPopup(false);
    });
    detailView->SetActive(false);
    root->SetActive(false);
}

PotionBuyMenuController::~PotionBuyMenuController() = default;

// These names become part of the settings keys and of the tile node names. Changing one loses the
// stored flag of players who have already opened that page, and its tile counts as new again. A
// value outside the enum gives an empty name.
const char* PotionBuyMenuController::TypeName(PotionType pType) {
    switch (pType) {
        case PotionType::Berserker: return "Berserker";
        case PotionType::Endurance: return "Endurance";
        case PotionType::Barrier: return "Barrier";
        case PotionType::Clairvoyance: return "Clairvoyance";
        case PotionType::Swiftness: return "Swiftness";
        case PotionType::Recovery: return "Recovery";
        case PotionType::Fortune: return "Fortune";
    }
    return "";
}

std::string PotionBuyMenuController::SelectedKey(PotionType pType) { return std::string(TypeName(pType)) + "_selected"; }

// A difference in either direction counts as a sale. GemPrice charges SalePrice in both cases, so
// a potion at its normal price must carry that price in both fields.
bool PotionBuyMenuController::IsOnSale(const Potion& potion) { return potion.CurrentPrice != potion.SalePrice; }

std::string PotionBuyMenuController::BuyQuestion(bool isGems, int total, int n, const std::string& name) {
    const std::string amount = isGems ? std::to_string(total) : WithThousands(total);
    const std::string color = std::string(isGems ? GEM_COLOR : COIN_COLOR);
    return "Are you sure you want to use \n <color=" + color + ">" + amount + (isGems ? " GEMS" : " COINS") +
           "</color> to buy \n" + std::to_string(n) + " " + name + (n > 1 ? " POTIONS?" : " POTION?");
}

std::string PotionBuyMenuController::ShopName() const { return isTravel ? "potionTravel" : "potion"; }

// The shop name follows isTravel, so Setup has to set that flag before a cue goes out.
void PotionBuyMenuController::Cue(const char* moment) { events.shopkeeperCue.Emit(ShopName(), moment, *balloonAnchor); }

// ---- opening ----

void PotionBuyMenuController::Setup(bool travel) {
    // A greeting still waiting from an earlier opening would otherwise speak in this one as well.
    StopAllSequences();
    isTravel = travel;
    root->SetActive(true);
    headerText->GetText()->SetText(isTravel ? TRAVEL_HEADER : TOWN_HEADER);
    merchant->GetImage()->sprite = isTravel ? TRAVEL_PICTURE : TOWN_PICTURE;
    // The fly-in changes his x, so his resting place is set again on each opening; for a
    // travelling shop the clip then starts him off screen.
    merchant->SetPosition(MERCHANT_AT);
    // Must come before the greeting is started, since building the list updates hasSale, which
    // GreetLater receives by value.
    ShowPotionSelectMenu();
    if (isTravel) merchant->GetAnimator()->Play("flyin");
    // On the road the wait of 3 seconds outlasts the 0.55-second fly-in, so he has arrived before
    // he speaks.
    StartSequence(GreetLater(isTravel ? TRAVEL_GREETING_DELAY : TOWN_GREETING_DELAY, hasSale));
}

Sequence PotionBuyMenuController::GreetLater(float delay, bool onSale) {
    co_await Wait(delay);
    Cue(onSale ? "greetingSale" : "greeting");
}

// Builds the tiles anew each time instead of updating them, so a potion whose page was just
// visited comes back without its new tag.
void PotionBuyMenuController::ShowPotionSelectMenu() {
    // Destroying the entries also destroys their nodes, so the old tiles are gone before others
    // with the same names are added.
    tiles.clear();
    for (const std::shared_ptr<const Potion>& potion : catalogue.GetPotionsList()) {
        if (!potion) continue;
        const bool onSale = IsOnSale(*potion);
        hasSale = hasSale || onSale;
        // A key that was never written reads as 0, which means new; ShowPotionBuyMenu writes 1.
        const bool isNew = settings.GetInt(SelectedKey(potion->PotionType), 0) == 0;
        // Counts the tiles made so far, not catalogue positions, so a skipped null entry leaves no
        // hole in the grid.
        const int index = static_cast<int>(tiles.size());
        auto tile = std::make_unique<PotionSelectEntry>(*tilesNode,
                                                        "potionTile" + std::string(TypeName(potion->PotionType)), *potion,
                                                        potions.GetPotionSpritesByType(potion->PotionType), onSale, isNew,
                                                        [this](PotionType type) {
                                                            sounds.Play("Generic_Button", 0);
                                                            ShowPotionBuyMenu(type);
                                                        });
        // Columns are centred on x = 0. Index 4 falls in row 1, column 1, giving x = 320 * (1 - 1)
        // = 0 and y = -90 + 340 = 250; index 5 sits beside it at x = 320.
        const int row = index / TILE_COLUMNS;
        const float x = TILE_STEP_X * static_cast<float>(index % TILE_COLUMNS - 1);
        tile->Root().SetPosition(x, TILES_TOP + TILE_STEP_Y * static_cast<float>(row));
        tiles.push_back(std::move(tile));
    }
    listView->SetActive(true);
    detailView->SetActive(false);
    SetBackAction([this] { Close(); });
}

void PotionBuyMenuController::SetBackAction(std::function<void()> action) {
    backButton->GetButton()->onTap = std::move(action);
}

void PotionBuyMenuController::Close() {
    StopAllSequences();  // no greeting after the door has shut
    sounds.Play("Generic_Button", 0);
    // The panel puts the run's top bar back when it rises from a run.
    slideOut.SlideUp();
    // The callback may be empty, and a shop in town has no run to resume.
    if (isTravel && resumeCardBacks) resumeCardBacks();
}

// ---- a potion's page ----

void PotionBuyMenuController::ShowPotionBuyMenu(PotionType pType) {
    // For a type the catalogue doesn't hold, this returns with the list still showing and nothing
    // selected, which makes both prices 0 and stops a purchase. Holding a shared pointer keeps the
    // potion alive for as long as it is selected.
    selected = catalogue.GetPotionByType(pType);
    if (!selected) return;
    count = MIN_COUNT;
    listView->SetActive(false);
    detailView->SetActive(true);
    // A burst cut short by StopAllSequences never reaches the line that hides the circle, so it
    // could still be active here.
    burst->SetActive(false);
    SetBackAction([this] {
        sounds.Play("Generic_Button", 0);
        ShowPotionSelectMenu();
    });
    // Stored on opening, not on buying: a look at the page is enough to end the new tag.
    settings.SetInt(SelectedKey(pType), 1);
    // The flag isn't cleared by Setup, so this cue goes out once in the life of the controller,
    // for the first potion opened.
    if (!hasSelected) {
        hasSelected = true;
        Cue(IsOnSale(*selected) ? "selectSale" : "select");
    }
    // The first picture is the bottle and the second its glow; the size checks cover a list with
    // fewer than two.
    const std::vector<std::string> pictures = potions.GetPotionSpritesByType(pType);
    RequireImage(*detailView, "potionPicture").sprite = pictures.empty() ? "" : pictures[0];
    RequireImage(*detailView, "potionGlow").sprite = pictures.size() > 1 ? pictures[1] : "";
    RequireText(*detailView, "nameText").SetText(selected->PotionName);
    RequireText(*detailView, "descriptionText").SetText(potions.GetDescriptionByPotionType(pType));
    UpdateHowMany(pType);
    ShowCounts();
}

void PotionBuyMenuController::UpdateHowMany(PotionType pType) {
    RequireText(*detailView, "ownedText").SetText("OWNED: " + WithThousands(players.GetPlayerPotionCountByType(pType)));
}

int PotionBuyMenuController::GemPrice() const { return selected ? selected->SalePrice : 0; }

// Recomputed on every use: a level-up between two visits changes it.
int PotionBuyMenuController::CoinPrice() const { return selected ? potions.GetCoinCostByPotion(*selected) : 0; }

// Applies the step first and then clamps to 1 to 50: plus at 50 gives 51 and falls back to 50,
// minus at 1 gives 0 and returns to 1. Stepping from 2 to 1 also takes the lower branch, with no
// effect.
void PotionBuyMenuController::ChangeCount(int change) {
    count += change;
    if (count < MIN_COUNT + 1) count = MIN_COUNT;
    if (count > MAX_COUNT) count = MAX_COUNT;
    ShowCounts();
}

// Redraws whatever depends on the count or the unit prices, so it has to follow a change to
// either. Each price is widened before multiplying, because 50 potions at 50,000,000 come to
// 2,500,000,000, more than a 32-bit int can hold.
void PotionBuyMenuController::ShowCounts() {
    minusButton->GetButton()->interactable = count > MIN_COUNT;
    RequireText(*detailView, "countText").SetText(std::to_string(count));
    RequireText(*detailView, "gemButton/label")
        .SetText(Colorize(WithThousands(static_cast<long long>(GemPrice()) * count) + " GEMS", GEM_COLOR));
    RequireText(*detailView, "coinButton/label")
        .SetText(Colorize(WithThousands(static_cast<long long>(CoinPrice()) * count) + " COINS", COIN_COLOR));
}

bool PotionBuyMenuController::MinusEnabled() const { return minusButton->GetButton()->interactable; }

bool PotionBuyMenuController::InDetailView() const { return detailView->ActiveSelf(); }

// ---- buying ----

void PotionBuyMenuController::ShowBuyPopup(bool isGems) {
    const Player* player = players.GetCurrentPlayer();
    if (!selected || !player) return;
    // The dialog's callback carries this copy, so the number bought is the one named in the
    // question.
    const int n = count;
    const long long total = static_cast<long long>(isGems ? GemPrice() : CoinPrice()) * n;
    // Having exactly the total is enough: at 12 gems each, 5 potions cost 60, so 60 gems reach the
    // question and 59 bring up the notice. Only a lack of gems offers the way to the shop.
    if ((isGems ? player->Gems : player->Coins) < total) {
        confirm.SetupNew("", isGems ? ConfirmType::TakeToShop : ConfirmType::None, {});
        return;
    }
    confirm.SetupNew(BuyQuestion(isGems, static_cast<int>(total), n, selected->PotionName), ConfirmType::Confirm,
                     [this, isGems, n] { Buy(isGems, n); });
}

// Runs when the question is confirmed. Currency and count come from the dialog, while the potion,
// its unit price and the player are read afresh.
void PotionBuyMenuController::Buy(bool isGems, int n) {
    const Player* player = players.GetCurrentPlayer();
    if (!selected || !player) return;
    // Checked again at the moment of paying: the dialog may have waited while the purse changed.
    const long long total = static_cast<long long>(isGems ? GemPrice() : CoinPrice()) * n;
    if ((isGems ? player->Gems : player->Coins) < total) {
        confirm.SetupNew("", isGems ? ConfirmType::TakeToShop : ConfirmType::None, {});
        return;
    }
    players.BuyPotionByType(*selected, n, isGems);
    players.AddToStat(PlayerStatistics::POTIONS_BOUGHT, n);
    // Has to follow the purchase, as it reads the owned count back from the player.
    UpdateHowMany(selected->PotionType);
    if (isGems) topBar.UpdateTownGems();
    else topBar.UpdateTownCoins();
    Cue("purchase");
    sounds.Play("Potion_Buy", 1);
    StartSequence(PlayBurst());
}

// Counts a burst when it starts, not when it ends. The wait has the same length as the clip, so
// the circle is switched off just as it has faded.
Sequence PotionBuyMenuController::PlayBurst() {
    ++bursts;
    burst->SetActive(true);
    burst->GetAnimator()->Play("burst");
    co_await Wait(BURST_SECONDS);
    burst->SetActive(false);
}

}  // namespace delvyn
