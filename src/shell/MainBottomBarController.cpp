/*
 * Builds the bottom bar with its gear drawer and shows the current player's damage, health, weapon
 * status and worn gear. The constructor leaves the bar lowered and switched off; Setup switches it
 * on and fills it in. Two animators work apart: one raises and lowers the bar from a bool, the
 * other slides the drawer on triggers, with isExpanded recording which way it was last sent.
 * Figures are read from the world's services at each refresh, and taps on gear go out through
 * ShellRequests.
 */
#include "shell/MainBottomBarController.h"

#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "shell/ShellDrawOrder.h"
#include "shell/ShellRequests.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

template <class T>
T* Find() {
    // Gives null when there is no current world or it lacks the service, so each caller has to
    // check the result.
    World* world = World::Current();
    return world ? world->TryGet<T>() : nullptr;
}

Node& AddGearSlot(Node& canvas, const std::string& name, float x, std::function<void()> onTap) {
    Node& slot = UiKit::Panel(canvas, name, {160, 160}, UiPalette::Panel());
    slot.SetPosition(x, 0);
    slot.AddButton(std::move(onTap));
    // Starts with no sprite. SetPicture looks this child up by the name "picture", so the two
    // names must stay the same.
    UiKit::Icon(slot, "picture", "", {132, 132});
    return slot;
}

void SetPicture(Node& slot, const std::string& sprite) {
    Node* picture = slot.FindChild("picture");
    if (!picture) return;
    picture->GetImage()->sprite = sprite;
    // An empty sprite name hides the picture, so a slot with nothing worn shows only its panel.
    picture->SetActive(!sprite.empty());
}

}  // namespace

MainBottomBarController::MainBottomBarController(Node& shellRoot, ShellRequests& shellRequests) : requests(shellRequests) {
    Build(shellRoot);
}

MainBottomBarController& MainBottomBarController::Instance() { return delvyn::Instance<MainBottomBarController>(); }

void MainBottomBarController::Build(Node& shellRoot) {
    bar = &shellRoot.AddChild("bottomBar");
    bar->SetSize(Scene::CANVAS_WIDTH, HEIGHT);
    bar->SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::BOTTOM_BAR);
    // Starts 260 units below its raised place, the bar's 200 of height and 60 to spare, as y grows
    // downwards.
    bar->SetPosition(0, DOWN_Y);
    mainAnim = &bar->AddAnimator();
    mainAnim->SetClipSet("bottomBar");
    mainAnim->AddTransition({"", "down", "", false, {{"is_down", AnimatorCondition::Test::IsTrue}}});
    mainAnim->AddTransition({"", "up", "", false, {{"is_down", AnimatorCondition::Test::IsFalse}}});
    // Must agree with the clip played next: a false value would send the bar up through the second
    // transition.
    mainAnim->SetBool("is_down", true);
    mainAnim->Play("down");

    // The drawer comes first so the bar's own background covers it while it is tucked away.
    canvas = &UiKit::Panel(*bar, "canvas", {760, 190}, UiPalette::PanelDark());
    canvas->SetPosition(0, CANVAS_CLOSED_Y);
    canvasAnim = &canvas->AddAnimator();
    canvasAnim->SetClipSet("bottomCanvas");
    AddGearSlot(*canvas, "weaponButton", -230, [this] { WeaponPress(); });
    AddGearSlot(*canvas, "armorButton", 0, [this] { ArmorPress(); });
    AddGearSlot(*canvas, "trinketSlotButton", 230, [this] { TrinketPress(); });

    UiKit::Panel(*bar, "background", {Scene::CANVAS_WIDTH + 16.0f, HEIGHT}, UiPalette::PanelDark());
    UiKit::Panel(*bar, "trim", {1040, 6}, UiPalette::Gold()).SetPosition(0, -HEIGHT * 0.5f + 10.0f);
    UiKit::Label(*bar, "damageIcon", "\xE2\x9A\x94", {90, 90}, 64).SetPosition(-430, 0);
    Node& damage = UiKit::Label(*bar, "damageText", "0", {220, 80}, 58, TextAlign::Left);
    damage.SetPosition(-270, 0);
    damageText = damage.GetText();
    weaponStatusIcon = &UiKit::Icon(*bar, "weaponStatusIcon", "", {70, 70});
    weaponStatusIcon->SetPosition(-135, 0);
    weaponStatusIcon->SetActive(false);
    Node& heartIcon = UiKit::Label(*bar, "healthIcon", "\xE2\x9D\xA4", {90, 90}, 60);
    heartIcon.SetPosition(-40, 0);
    heartIcon.GetText()->SetColor(UiPalette::Danger());
    Node& health = UiKit::Label(*bar, "healthText", "0", {220, 80}, 58, TextAlign::Left);
    health.SetPosition(120, 0);
    healthText = health.GetText();

    combatButton = &UiKit::Button(*bar, "combatButton", GEAR_LABEL, {230, 120}, [this] {
        // Reads isExpanded at the moment of the tap, so the button also follows slides that other
        // code asked for.
        if (isExpanded) SlideCanvasDown();
        else SlideCanvasUp();
    });
    combatButton->SetPosition(385, 0);
    trinketButton = &UiKit::Button(
        *bar, "trinketButton", "TRINKET", {230, 120}, [this] { TrinketPress(); }, UiPalette::ButtonMuted());
    // The same place as the combat button, so only one of the two may be active. UpdateCombatInfo
    // shows this one and SlideUp shows the other.
    trinketButton->SetPosition(385, 0);
    trinketButton->SetActive(false);
    // Sized to keep the word whole on its button.
    if (Node* text = trinketButton->FindChild("label")) text->GetText()->SetFontSize(TRINKET_FONT_SIZE);

    Node& debug = bar->AddChild("debugButton");
    debug.SetSize(120, 120);
    debug.SetPosition(-480, 40);
    debug.AddButton([this] { TapDebugInvisbleButton(); });
    bar->SetActive(false);  // the town's set-up brings it
}

void MainBottomBarController::Setup() {
    bar->SetActive(true);
    UpdateCombatInfo();
}

// Swaps the buttons as well as refreshing the figures. A SlideUp made afterwards swaps them back,
// so the order of the two calls decides which button is seen.
void MainBottomBarController::UpdateCombatInfo() {
    RefreshFigures();
    combatButton->SetActive(false);
    trinketButton->SetActive(true);
}

// Without a player, damage and health keep their last text. The status icon is worked out again
// from an empty name each time, so it disappears when the player, catalogue, weapon or status
// cannot be found.
void MainBottomBarController::RefreshFigures() {
    PlayerController* players = Find<PlayerController>();
    AssetStorage* catalogue = Find<AssetStorage>();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (player) {
        damageText->SetText(WithThousands(players->GetPlayerBaseDamage()));
        healthText->SetText(WithThousands(players->GetPlayerBaseHealth()));
    }
    std::string statusIcon;
    if (player && catalogue) {
        std::shared_ptr<const Loot> weapon = catalogue->GetLootByID(player->WeaponID);
        if (weapon && weapon->StatusID > 0) {
            if (auto status = catalogue->GetStatusByID(weapon->StatusID)) {
                // The status service supplies the sprite name when it is present; otherwise the
                // name comes from a static table, indexed by the icon index of the status type.
                StatusUtility* statuses = Find<StatusUtility>();
                statusIcon = statuses ? statuses->GetStatusSpriteByStatusType(status->StatusType).name
                                      : std::string(StatusUtility::DEFAULT_ICON_NAMES[static_cast<size_t>(
                                            StatusUtility::GetStatusIconIndex(status->StatusType))]);
            }
        }
    }
    weaponStatusIcon->GetImage()->sprite = statusIcon;
    weaponStatusIcon->SetActive(!statusIcon.empty());
    ShowGear();
}

void MainBottomBarController::ShowGear() {
    PlayerController* players = Find<PlayerController>();
    AssetStorage* catalogue = Find<AssetStorage>();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    // Leaves all three pictures as they were. This differs from an item the catalogue does not
    // find, which empties its own slot below.
    if (!player || !catalogue) return;
    auto weapon = catalogue->GetLootByID(player->WeaponID);
    auto armor = catalogue->GetLootByID(player->ArmorID);
    auto trinket = catalogue->GetTrinketByID(player->TrinketID);
    // These names must match the ones given to AddGearSlot in Build, since the lookups depend on
    // them.
    SetPicture(*canvas->FindChild("weaponButton"), weapon ? weapon->InGameImageKey : std::string());
    SetPicture(*canvas->FindChild("armorButton"), armor ? armor->InGameImageKey : std::string());
    SetPicture(*canvas->FindChild("trinketSlotButton"), trinket ? trinket->InGameImageKey : std::string());
}

void MainBottomBarController::SlideUp() {
    combatButton->SetActive(true);
    trinketButton->SetActive(false);
    mainAnim->SetBool("is_down", false);
}

void MainBottomBarController::SlideDown() { mainAnim->SetBool("is_down", true); }

// The drawer is opened and closed by the same button, which says which it will do: swapping it
// for the trinket button here would leave an open drawer with no way to close it from the town.
void MainBottomBarController::SlideCanvasUp() {
    // Comes before the check for an open drawer, so a repeated call still brings the figures and
    // gear up to date.
    RefreshFigures();
    if (isExpanded) return;
    canvasAnim->SetTrigger("slide_in");
    isExpanded = true;
    SetCombatLabel(CLOSE_LABEL);
}

void MainBottomBarController::SlideCanvasDown() {
    // Makes repeated calls harmless to the animation: without this, closing a closed drawer would
    // leave a "slide_out" trigger set. MainOverlayController calls it without asking whether the
    // drawer is open.
    if (!isExpanded) return;
    canvasAnim->SetTrigger("slide_out");
    isExpanded = false;
    SetCombatLabel(GEAR_LABEL);
}

void MainBottomBarController::SetCombatLabel(const char* label) {
    if (Node* text = combatButton->FindChild("label")) text->GetText()->SetText(label);
}

void MainBottomBarController::WeaponPress() { requests.ShowEquipped(LootType::Weapon); }

void MainBottomBarController::ArmorPress() { requests.ShowEquipped(LootType::Armor); }

void MainBottomBarController::TrinketPress() { requests.ShowEquipped(LootType::Trinket); }

void MainBottomBarController::TapDebugInvisbleButton() {
    ++debugTapCount;
    // Each tap starts its own timer and stops none, so the count is cleared TAP_RESET_SECONDS
    // after the first tap, not the last. All the taps have to fit into that time.
    StartSequence(ResetTapCountLater());
    // The count has already been raised, so the fifth tap gives 5 > 5 and does nothing, while the
    // sixth gives 6 > 5 and opens the log. Further taps before the reset call the hook again.
    if (debugTapCount > TAPS_TO_OPEN_LOG && openLogPanel) openLogPanel();
}

Sequence MainBottomBarController::ResetTapCountLater() {
    co_await Wait(TAP_RESET_SECONDS);
    ResetTapCount();
}

void MainBottomBarController::ResetTapCount() { debugTapCount = 0; }

}  // namespace delvyn
