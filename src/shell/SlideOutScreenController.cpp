/*
 * Opens menus in a panel that slides over the screen and closes them again. The Spawn functions
 * funnel into one routine that hides the old menu, shows and sets up the new one, adjusts the top
 * bar and starts the drop; the animation's last event then completes the slide. Two flags hold the
 * state: `sliding` from the start of a slide to its end event, `isDown` from landing until the
 * next rise. The tap blocker goes on with a drop and is released by a slide's end event or by
 * PutAtRest. Other services are looked up at each use and skipped when absent.
 */
#include "shell/SlideOutScreenController.h"

#include "audio/AudioPlayerController.h"
#include "audio/SoundEffectUtility.h"
#include "platform/World.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/SlideOutHelper.h"
#include "shell/TapBlocker.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

// Null when there is no current world or it lacks the service, so each caller has to test the
// result.
template <class T>
T* Find() {
    World* world = World::Current();
    return world ? world->TryGet<T>() : nullptr;
}

// Needs both the catalogue, which turns the base key into a clip name, and the player; with either
// missing it stays silent.
void PlaySound(std::string_view baseKey, bool exact, int channel, float delay) {
    SoundEffectUtility* sounds = Find<SoundEffectUtility>();
    AudioPlayerController* audio = Find<AudioPlayerController>();
    if (!sounds || !audio) return;
    audio->PlaySFX(sounds->GetRandomKeyByBaseKey(baseKey, exact), channel, delay);
}

}  // namespace

// `content` and `anim` are made from `panel`, and members are initialised in the order of their
// declaration, so `panel` must stay declared before them.
SlideOutScreenController::SlideOutScreenController(Node& shellRoot)
    : panel(&UiKit::Panel(shellRoot, "slideOut", {Scene::CANVAS_WIDTH + 24.0f, Scene::CANVAS_HEIGHT}, UiPalette::Panel())),
      content(&UiKit::Screen(*panel, "content")),
      anim(&panel->AddAnimator()) {
    panel->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::SLIDE_OUT);
    // UP_Y is the canvas height plus 80 units, negated, so the panel starts wholly above the
    // canvas.
    panel->SetPosition(0, UP_Y);
    panel->SetBlocksTaps(true);  // nothing behind the panel is tapped through it
    anim->SetClipSet("slideOut");
    // The event handlers keep a reference to this controller, so it must stay at the same address
    // while the animator can raise events.
    SlideOutHelper::Attach(*anim, *this);
    content->SetActive(false);
}

SlideOutScreenController& SlideOutScreenController::Instance() { return delvyn::Instance<SlideOutScreenController>(); }

// ---- menus ----

void SlideOutScreenController::RegisterMenu(SlideOutMenu menu, Node& node, std::function<void()> setup) {
    if (node.Parent() != content) node.SetParent(*content);
    // A hosted menu draws (and takes taps) inside the panel, whatever layer it was built for.
    node.InheritSorting();
    node.SetActive(false);
    // Registering a menu again replaces its node and set-up. The former node remains a child of
    // `content`, where ClearCurrentContent still hides it.
    menus[menu] = {&node, std::move(setup)};
}

Node* SlideOutScreenController::Menu(SlideOutMenu menu) const {
    auto it = menus.find(menu);
    return it == menus.end() ? nullptr : it->second.node;
}

// The paper sound starts at once with the drop; the menu's own sound waits 0.4 seconds, so it
// comes shortly before the 0.5-second slide lands.
void SlideOutScreenController::PlayOpeningSounds(const char* openingSound, int openingChannel) {
    PlaySound(openingSound, false, openingChannel, OPENING_SOUND_DELAY);
    PlaySound("Paper_Slide_Down", true, 5, 0.0f);
}

// The order matters: clearing hides each child of `content`, so the new menu is activated after
// it, and the page is set before the set-up runs, so CurrentPage() already names the new page
// there.
void SlideOutScreenController::Spawn(Page page, SlideOutMenu menu, const char* openingSound, int openingChannel,
                                     TopBarChange topBar, const std::function<void()>& setup) {
    PlayOpeningSounds(openingSound, openingChannel);
    currentPage = page;
    ClearCurrentContent();
    panel->SetActive(true);
    TurnOn();
    auto it = menus.find(menu);
    if (it != menus.end() && it->second.node) it->second.node->SetActive(true);
    // A set-up passed by the caller runs instead of the registered one, not in addition to it.
    if (setup) setup();
    else if (it != menus.end() && it->second.setup) it->second.setup();
    if (topBar != TopBarChange::Unchanged) {
        if (NewTopBarController* bar = Find<NewTopBarController>()) {
            bar->SetupTownTopBar(topBar == TopBarChange::TownFromRun);
        }
    }
    SlideDown();
}

void SlideOutScreenController::SpawnPotionBuyScreen(bool isTravel) {
    // Set before Spawn, because the potion menu's set-up reads InDungeon() while Spawn runs.
    inDungeon = isTravel;
    Spawn(Page::Potion, SlideOutMenu::Potion, isTravel ? "Travel_Enter" : "Door_Open", 0,
          isTravel ? TopBarChange::TownFromRun : TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnUpgradeMenu() {
    Spawn(Page::Gear, SlideOutMenu::Gear, "Blacksmith_Open", 0, TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnExpBoostUpgradeMenu() {
    Spawn(Page::Exp, SlideOutMenu::ExpBoost, "Open_Training", 0, TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnCoinBoostUpgradeMenu() {
    Spawn(Page::Coin, SlideOutMenu::CoinBoost, "Vozur_Open", 0, TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnTrinketMenu() {
    Spawn(Page::Trinket, SlideOutMenu::Trinket, "Door_Open", 0, TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnDungeonZone() {
    inDungeon = false;
    Spawn(Page::DungeonSelect, SlideOutMenu::DungeonSelect, "Town_Portal", 0, TopBarChange::Unchanged, {});
}

void SlideOutScreenController::SpawnInnMenu() {
    Spawn(Page::Inn, SlideOutMenu::Inn, "Door_Open", 0, TopBarChange::Town, {});
}

void SlideOutScreenController::SpawnEndlessShopMenu(Node& shop, const std::function<void()>& initShop) {
    // A node that is already registered is left alone; registering it again would replace its
    // stored set-up with an empty one.
    if (Menu(SlideOutMenu::EndlessShop) != &shop) RegisterMenu(SlideOutMenu::EndlessShop, shop);
    SpawnEndlessShopMenu(initShop);
}

void SlideOutScreenController::SpawnEndlessShopMenu(const std::function<void()>& initShop) {
    Spawn(Page::EndlessShop, SlideOutMenu::EndlessShop, "Bag_Open", 0, TopBarChange::Unchanged, initShop);
}

void SlideOutScreenController::SpawnLootScreen(Node& lootScreen, const std::function<void()>& setupLoot) {
    if (Menu(SlideOutMenu::Loot) != &lootScreen) RegisterMenu(SlideOutMenu::Loot, lootScreen);
    SpawnLootScreen(setupLoot);
}

void SlideOutScreenController::SpawnLootScreen(const std::function<void()>& setupLoot) {
    inDungeon = true;
    // Loot opens with Page::None, so CurrentPage() cannot tell it from a closed panel; IsDown()
    // can once it has landed.
    Spawn(Page::None, SlideOutMenu::Loot, "Bag_Open", 1, TopBarChange::Unchanged, setupLoot);
}

void SlideOutScreenController::SpawnCardBackMenu() {
    Spawn(Page::CardBacks, SlideOutMenu::CardBacks, "Card_Flip2", 0, TopBarChange::Unchanged, {});
}

// ---- slides ----

void SlideOutScreenController::SlideDown() {
    MainOverlayController* overlay = Find<MainOverlayController>();
    // With the panel at rest in view no slide starts and no end event would follow, so this path
    // must return before the tap blocker is turned on.
    if (isDown && !sliding) {
        // Already in view: the new menu replaced the old one in place.
        if (overlay) overlay->FadeInBlackOverlay();
        return;
    }
    if (TapBlocker* blocker = Find<TapBlocker>()) blocker->TurnOn();
    sliding = true;
    // Each slide clears the opposite trigger first, so a request left over from earlier cannot
    // send the panel back.
    anim->ResetTrigger("slide_in");
    anim->SetTrigger("slide_out");
    if (overlay) {
        overlay->SlideDownBottomBar();
        StartSequence(CanvasFollows());
        overlay->FadeInBlackOverlay();
    }
}

Sequence SlideOutScreenController::CanvasFollows() {
    co_await Wait(CANVAS_DELAY);
    // The overlay is looked up again after the wait, as the world may have changed in those 0.2
    // seconds.
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->SlideDownCanvas();
}

void SlideOutScreenController::OnSlideDownFinished() {
    anim->ResetTrigger("slide_out");
    // Puts the panel at the exact end position, wherever the last animation step left it.
    panel->SetPosition(0, DOWN_Y);
    sliding = false;
    isDown = true;
    if (TapBlocker* blocker = Find<TapBlocker>()) blocker->TurnOff();
}

void SlideOutScreenController::SlideUp() {
    // A panel opened during a run gives the top bar its dungeon layout back as it leaves; clearing
    // the flag keeps a later rise from repeating that.
    if (inDungeon) {
        if (NewTopBarController* bar = Find<NewTopBarController>()) bar->SetupDungeonTopBar();
        inDungeon = false;
    }
    isDown = false;
    sliding = true;
    anim->ResetTrigger("slide_out");
    anim->SetTrigger("slide_in");
    PlaySound("Paper_Slide_Up", true, 4, 0.0f);
    if (MainOverlayController* overlay = Find<MainOverlayController>()) {
        overlay->SlideUpBottomBar();
        overlay->FadeOutBlackOverlay();
    }
}

void SlideOutScreenController::CloseWithClick() {
    SlideUp();
    if (SoundEffectUtility* sounds = Find<SoundEffectUtility>()) sounds->PlayClickSound();
}

void SlideOutScreenController::OnSlideUpFinished() {
    anim->ResetTrigger("slide_in");
    panel->SetPosition(0, UP_Y);
    sliding = false;
    // SlideUp does not turn the blocker on, but a rise may have cut a drop short before its own
    // end event could release it.
    if (TapBlocker* blocker = Find<TapBlocker>()) blocker->TurnOff();
    // The page is kept until the rise has ended, so CurrentPage() still names the closing menu
    // while IsDown() is already false.
    currentPage = Page::None;
}

void SlideOutScreenController::TurnOn() {
    content->SetActive(true);
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->TurnOnBlackOverlay();
}

void SlideOutScreenController::TurnOff() {
    content->SetActive(false);
    if (MainOverlayController* overlay = Find<MainOverlayController>()) overlay->TurnOffBlackOverlay();
    PutAtRest();
}

// Back out of view at once, without a slide or its sound: a panel left down (or stopped half-way)
// would cover the next screen and catch its taps.
void SlideOutScreenController::PutAtRest() {
    // Taken before the state is changed. A panel that was already away is only repositioned, and
    // the top bar's canvas is left as it is.
    const bool wasAway = !isDown && !sliding;
    anim->ResetTrigger("slide_out");
    anim->ResetTrigger("slide_in");
    anim->Play("rest");  // no clip: the slide stops where it is and raises no more events
    panel->SetPosition(0, UP_Y);
    if (wasAway) return;
    // The stopped slide will raise no end event, so the blocker is released here. After a normal
    // landing it is already off, and a blocker someone else turned on is not touched.
    if (sliding) {
        if (TapBlocker* blocker = Find<TapBlocker>()) blocker->TurnOff();
    }
    isDown = false;
    sliding = false;
    inDungeon = false;
    currentPage = Page::None;
    SlideOutHelper::ShowCanvas();  // the rise that would have uncovered the top bar's lower canvas
}

void SlideOutScreenController::ClearCurrentContent() {
    // Menus are only hidden: they stay under `content` and registered, ready for the next Spawn.
    for (const auto& child : content->Children()) child->SetActive(false);
}

}  // namespace delvyn
