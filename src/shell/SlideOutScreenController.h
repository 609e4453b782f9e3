#pragma once
// The slide-out screen: the panel that drops a menu down over the town or the run and takes it
// away again. Every menu lives under `content`; only one is active at a time. Its animator takes
// "slide_out" (drop into view) and "slide_in" (rise out of view); the panel's SlideOutHelper
// turns the animation's events into HideCanvas/ShowCanvas and the two slide-end steps.
// A World service: SlideOutScreenController::Instance().
//
// Menus register themselves once (their node moves under `content`) with what to do when their
// page opens. Menus whose set-up needs the caller's objects (the loot screen, the endless shop)
// take that set-up as an argument of their Spawn call:
//
//   slideOut.RegisterMenu(SlideOutMenu::Gear, gearMenuNode, [&] { gearMenu.Setup(true); });
//   slideOut.SpawnUpgradeMenu();
//   slideOut.SpawnEndlessShopMenu(shopNode, [&] { shop.Init(runeBook, player, *this, phase); });
#include <functional>
#include <map>

#include "platform/Scene.h"
#include "shell/Page.h"
#include "shell/SlideOutMenu.h"

namespace delvyn {

class SlideOutScreenController : public SequenceOwner {
public:
    static constexpr float DOWN_Y = 0.0f;
    static constexpr float UP_Y = -Scene::CANVAS_HEIGHT - 80.0f;
    static constexpr float SLIDE_DOWN_SECONDS = 0.5f;
    static constexpr float SLIDE_UP_SECONDS = 0.4f;
    static constexpr float OPENING_SOUND_DELAY = 0.4f;
    static constexpr float CANVAS_DELAY = 0.2f;  // the bottom bar's canvas follows the bar down

    explicit SlideOutScreenController(Node& shellRoot);
    static SlideOutScreenController& Instance();

    // Menus.
    // The potion menu's set-up reads InDungeon() to tell the travelling shop from the town's.
    void RegisterMenu(SlideOutMenu menu, Node& node, std::function<void()> setup = {});
    Node* Menu(SlideOutMenu menu) const;

    // The travelling shop opens over a run, which stops its animated card backs before it asks.
    void SpawnPotionBuyScreen(bool isTravel);
    void SpawnUpgradeMenu();
    void SpawnExpBoostUpgradeMenu();
    void SpawnCoinBoostUpgradeMenu();
    void SpawnTrinketMenu();
    void SpawnDungeonZone();
    void SpawnInnMenu();
    void SpawnCardBackMenu();
    void SpawnEndlessShopMenu(Node& shop, const std::function<void()>& initShop);
    void SpawnLootScreen(Node& lootScreen, const std::function<void()>& setupLoot);
    // The same, for a shop or loot screen registered before.
    void SpawnEndlessShopMenu(const std::function<void()>& initShop);
    void SpawnLootScreen(const std::function<void()>& setupLoot);

    void SlideDown();
    void SlideUp();
    // The dungeon selection's back action: slide up with a click on channel 4.
    void CloseWithClick();
    void TurnOn();
    // Content and overlay off; the panel is put back out of view at once (page None).
    void TurnOff();
    void ClearCurrentContent();
    void OnSlideDownFinished();
    void OnSlideUpFinished();

    Page CurrentPage() const { return currentPage; }
    bool InDungeon() const { return inDungeon; }
    // Landed in view (between the end of a slide down and the start of a slide up).
    bool IsDown() const { return isDown; }
    Node& GetNode() const { return *panel; }
    Node& Content() const { return *content; }
    Animator& Anim() const { return *anim; }

private:
    enum class TopBarChange { Unchanged, Town, TownFromRun };
    struct MenuEntry {
        Node* node = nullptr;
        std::function<void()> setup;
    };

    void Spawn(Page page, SlideOutMenu menu, const char* openingSound, int openingChannel, TopBarChange topBar,
               const std::function<void()>& setup);
    void PlayOpeningSounds(const char* openingSound, int openingChannel);
    Sequence CanvasFollows();
    void PutAtRest();

    Node* panel;
    Node* content;
    Animator* anim;
    std::map<SlideOutMenu, MenuEntry> menus;
    bool inDungeon = false;
    bool isDown = false;
    bool sliding = false;
    Page currentPage = Page::None;
};

}  // namespace delvyn
