/*
 * Builds a single top bar that holds the figures of every layout in separate groups, and shows the
 * groups that belong to the layout in use. The set-up methods for town, dungeon and card shop
 * first have the matching controller write its values and then switch the layout; the endless one
 * only switches. Sliding goes through animator triggers and is independent of the layout. The town
 * and card shop controllers are looked up at each call, and the calls are skipped when they are
 * absent.
 */
#include "shell/NewTopBarController.h"

#include "platform/World.h"
#include "shell/CardShopTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/TownTopBarController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

constexpr float ROW_Y = 18.0f;
constexpr float ICON = 68.0f;

TownTopBarController* Town() {
    World* world = World::Current();
    return world ? world->TryGet<TownTopBarController>() : nullptr;
}

CardShopTopBarController* CardShop() {
    World* world = World::Current();
    return world ? world->TryGet<CardShopTopBarController>() : nullptr;
}

// An icon with its number to the right of it.
void AddCounter(Node& group, const std::string& iconName, const std::string& picture, const std::string& textName, float x,
                Color color) {
    UiKit::Icon(group, iconName, picture, {ICON, ICON}).SetPosition(x, ROW_Y);
    Node& text = UiKit::Label(group, textName, "0", {170, 70}, 44, TextAlign::Left);
    // The icon reaches 34 to the right of x and the label's centre lies 95 further, at x + 129.
    // With a width of 170 its left edge is at x + 44, which leaves a gap of 10.
    text.SetPosition(x + ICON * 0.5f + 95.0f, ROW_Y);
    text.GetText()->SetColor(color);
}

Node& AddGroup(Node& bar, const std::string& name) {
    Node& group = bar.AddChild(name);
    // Groups share the bar's size and get no position of their own, so they lie over one another
    // and can reuse places, as the town and endless counters do with -5 and 225.
    group.SetSize(bar.Size());
    return group;
}

}  // namespace

NewTopBarController::NewTopBarController(Node& shellRoot) { Build(shellRoot); }

NewTopBarController& NewTopBarController::Instance() { return delvyn::Instance<NewTopBarController>(); }

void NewTopBarController::Build(Node& shellRoot) {
    // The extra 16 units let the panel reach 8 past the canvas on both sides.
    bar = &UiKit::Panel(shellRoot, "topBar", {Scene::CANVAS_WIDTH + 16.0f, HEIGHT}, UiPalette::PanelDark());
    bar->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::TOP_BAR);
    bar->SetPosition(0, UP_Y);
    anim = &bar->AddAnimator();
    anim->SetClipSet("topBar");

    bottomHalfCanvas = &UiKit::Panel(*bar, "bottomHalfCanvas", {1040, 54}, UiPalette::Panel());
    // Hangs over the bar's lower edge: being 54 high, it covers the last 13 units of the bar and
    // reaches 41 below it.
    bottomHalfCanvas->SetPosition(0, HEIGHT * 0.5f + 14.0f);
    UiKit::Panel(*bottomHalfCanvas, "trim", {980, 8}, UiPalette::Gold()).SetPosition(0, -12);
    Node& caption = UiKit::Label(*bottomHalfCanvas, "captionText", "", {960, 34}, 26);
    caption.SetPosition(0, 9);
    caption.GetText()->SetColor(UiPalette::Parchment());

    expSection = &AddGroup(*bar, "expSection");
    Node& badge = UiKit::Panel(*expSection, "levelBadge", {128, 128}, UiPalette::Button());
    badge.GetImage()->sprite = UiKit::CIRCLE;
    badge.SetPosition(-452, ROW_Y);
    UiKit::Label(badge, "levelText", "1", {110, 80}, 58).GetText()->SetColor(UiPalette::Gold());
    Node& name = UiKit::Label(*expSection, "nameText", "DELVYN", {300, 56}, 40, TextAlign::Left);
    name.SetPosition(-220, ROW_Y - 30);
    name.GetText()->SetColor(UiPalette::Gold());
    UiKit::ProgressBar(*expSection, "expBar", {300, 34}, UiPalette::Experience()).SetPosition(-220, ROW_Y + 28);

    townNumbers = &AddGroup(*bar, "townNumbers");
    AddCounter(*townNumbers, "coinIcon", "icon_coin", "coinsText", -5, UiPalette::Coin());
    AddCounter(*townNumbers, "gemIcon", "icon_gem", "gemsText", 225, UiPalette::Gem());

    dungeonNumbers = &AddGroup(*bar, "dungeonNumbers");
    Node& runBar = UiKit::ProgressBar(*dungeonNumbers, "dungeonExpBar", {300, 34}, UiPalette::Experience());
    // Exactly the place and size of expBar in expSection, which stays active in the dungeon
    // layout. This group is added later, so its bar covers the other one.
    runBar.SetPosition(-220, ROW_Y + 28);
    // A second fill in the same track, with its own tint and starting empty.
    Node& runFill = runBar.AddChild("runFill");
    runFill.SetSize(runBar.FindChild("fill")->Size());
    Image& runImage = runFill.AddImage(UiKit::BAR);
    runImage.tint = UiPalette::Good();
    runImage.fill = 0.0f;
    // Puts the ordinary fill over runFill, so the run's tint shows only where it reaches further
    // than the ordinary one.
    runBar.FindChild("fill")->SetAsLastSibling();
    AddCounter(*dungeonNumbers, "dungeonCoinIcon", "icon_coin", "dungeonCoinsText", 110, UiPalette::Coin());

    endlessStats = &AddGroup(*bar, "endlessStats");
    UiKit::Label(*endlessStats, "scoreLabel", "SCORE", {300, 50}, 36).SetPosition(-330, ROW_Y - 32);
    Node& score = UiKit::Label(*endlessStats, "scoreText", "0", {300, 70}, 56);
    score.SetPosition(-330, ROW_Y + 22);
    score.GetText()->SetColor(UiPalette::Gold());
    endlessNumbers = &AddGroup(*bar, "endlessNumbers");
    AddCounter(*endlessNumbers, "blueCoinIcon", "icon_blue_coin", "blueCoinsText", -5, UiPalette::BlueCoin());
    AddCounter(*endlessNumbers, "ticketIcon", "icon_ticket", "ticketsText", 225, UiPalette::Parchment());

    cardBackShopNumbers = &AddGroup(*bar, "cardBackShopNumbers");
    // Names such as "gemsText" occur in more than one group. The card shop controller finds its
    // own because it searches the node it is given, and it requires "gemsText" and "ticketsText"
    // by exactly these names.
    AddCounter(*cardBackShopNumbers, "gemIcon", "icon_gem", "gemsText", -5, UiPalette::Gem());
    AddCounter(*cardBackShopNumbers, "ticketIcon", "icon_ticket", "ticketsText", 225, UiPalette::Parchment());

    settingsButton = &UiKit::Button(
        *bar, "settingsButton", "\xE2\x9A\x99", {96, 96},
        [this] {
            // Checked when tapped, so the action can be wired after the bar is built; until then a
            // tap does nothing.
            if (settingsAction) settingsAction();
        },
        UiPalette::ButtonMuted());
    settingsButton->SetPosition(478, ROW_Y);
    settingsButton->FindChild("label")->GetText()->SetFontSize(60);

    // Has to come last, as it switches every group and the caption, all of which must exist by
    // then.
    ApplyLayout(TopBarLayout::Town);
}

Node& NewTopBarController::DungeonExpBar() const { return *dungeonNumbers->FindChild("dungeonExpBar"); }

// The experience section serves the town, dungeon and card shop layouts, while each group of
// numbers belongs to one. For Dungeon, that leaves expSection, dungeonNumbers and the caption on
// and the other groups off.
void NewTopBarController::ApplyLayout(TopBarLayout value) {
    layout = value;
    expSection->SetActive(value != TopBarLayout::Endless);
    townNumbers->SetActive(value == TopBarLayout::Town);
    dungeonNumbers->SetActive(value == TopBarLayout::Dungeon);
    endlessStats->SetActive(value == TopBarLayout::Endless);
    endlessNumbers->SetActive(value == TopBarLayout::Endless);
    cardBackShopNumbers->SetActive(value == TopBarLayout::CardShop);
    // The caption tells how far the next level is; the endless dungeon gives no experience.
    bottomHalfCanvas->FindChild("captionText")->SetActive(value != TopBarLayout::Endless);
}

void NewTopBarController::SetupTownTopBar(bool fromDungeon) {
    // Written before the layout is switched, so the group does not come into view with old
    // figures.
    if (TownTopBarController* town = Town()) town->SetupValues(fromDungeon);
    ApplyLayout(TopBarLayout::Town);
}

void NewTopBarController::SetupDungeonTopBar() {
    if (TownTopBarController* town = Town()) town->SetupDungeonValues();
    ApplyLayout(TopBarLayout::Dungeon);
}

void NewTopBarController::SetupEndlessTopBar() { ApplyLayout(TopBarLayout::Endless); }

void NewTopBarController::SetupCardShopTopBar() {
    if (CardShopTopBarController* shop = CardShop()) shop->SetupValues();
    ApplyLayout(TopBarLayout::CardShop);
}

// Also brings back the lower strip, undoing an earlier HideBottomCanvas. Sliding up leaves the
// strip as it is.
void NewTopBarController::SlideDownTopBar() {
    anim->SetTrigger("slide_down");
    ShowBottomCanvas();
}

void NewTopBarController::SlideUpTopBar() { anim->SetTrigger("slide_up"); }

void NewTopBarController::ShowBottomCanvas() { bottomHalfCanvas->SetActive(true); }

void NewTopBarController::HideBottomCanvas() { bottomHalfCanvas->SetActive(false); }

void NewTopBarController::ResetTopBarPosition() {
    // Off and on again: the bar forgets where its slides left it and rests out of view.
    bar->SetActive(false);
    // Both triggers are dropped so that a slide asked for before the reset cannot start after it.
    anim->ResetTrigger("slide_down");
    anim->ResetTrigger("slide_up");
    anim->Play("rest");
    // Placed while the bar is still off, so it is already out of view when it is switched on
    // again.
    bar->SetPosition(0, UP_Y);
    bar->SetActive(true);
}

void NewTopBarController::UpdateTownTopBar() {
    if (TownTopBarController* town = Town()) {
        town->UpdateExperience();
        town->UpdateTownCoins();
        town->UpdateTownGems();
    }
}

void NewTopBarController::UpdateTownCoins() {
    if (TownTopBarController* town = Town()) town->UpdateTownCoins();
}

void NewTopBarController::UpdateTownGems() {
    if (TownTopBarController* town = Town()) town->UpdateTownGems();
}

// Like the other updates, this never changes the layout: the number is updated even while its
// group is hidden, and the group is not brought into view.
void NewTopBarController::UpdateShopTickets() {
    if (CardShopTopBarController* shop = CardShop()) shop->UpdateShopTickets();
}

void NewTopBarController::UpdateShopGems() {
    if (CardShopTopBarController* shop = CardShop()) shop->UpdateShopGems();
}

}  // namespace delvyn
