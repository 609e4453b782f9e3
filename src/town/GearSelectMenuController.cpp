/*
 * Shows the worn weapon and armour as two tappable cards and hands a tap to the upgrade menu. The
 * constructor builds the slots and connects their buttons, while Setup supplies the menu and fills
 * the cards from the current player. Call Setup again whenever the page is shown, since the cards
 * don't follow later changes of level.
 */
#include "town/GearSelectMenuController.h"

#include "profile/PlayerController.h"
#include "run/EquippedPopupLayout.h"
#include "town/GearUpgradeMenuController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float CARD_SCALE = 0.58f;
constexpr float SLOT_X = 250.0f;
constexpr float SLOT_Y = -40.0f;

Node& BuildRoot(Node& parent) {
    Node& root = parent.AddChild("gearSelect");
    root.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    return root;
}

// A tappable slot holding a gear card, its caption under it.
Node& BuildSlot(Node& root, const char* name, const char* caption, float x) {
    Node& slot = root.AddChild(name);
    slot.SetPosition(x, SLOT_Y);
    // The slot takes the card's scaled size, so the tappable area matches what is drawn. Only the
    // card node is scaled, which leaves the caption at its full font size.
    slot.SetSize(EquippedPopupLayout::CARD_WIDTH * CARD_SCALE, EquippedPopupLayout::CARD_HEIGHT * CARD_SCALE);
    slot.AddButton();
    Node& card = EquippedPopupLayout::BuildCard(slot, "card");
    card.SetScale(CARD_SCALE);
    Node& label = UiKit::Label(slot, "label", caption, {420, 80}, 48);
    label.SetPosition(0, EquippedPopupLayout::CARD_HEIGHT * CARD_SCALE * 0.5f + 60.0f);
    label.GetText()->SetColor(UiPalette::Gold());
    return card;
}
}  // namespace

GearSelectMenuController::GearSelectMenuController(Node& parent, PlayerController& playerService)
    : players(playerService),
      root(&BuildRoot(parent)),
      weaponCard(BuildSlot(*root, "weaponCard", "WEAPON", -SLOT_X)),
      armorCard(BuildSlot(*root, "armorCard", "ARMOR", SLOT_X)) {
    // BuildSlot returns the card, but the button sits on the slot around it, hence the step up to
    // the parent.
    weaponCard.Root().Parent()->GetButton()->onTap = [this] { TapWeapon(); };
    armorCard.Root().Parent()->GetButton()->onTap = [this] { TapAmor(); };
}

void GearSelectMenuController::Setup(GearUpgradeMenuController& upgradeMenu) {
    menu = &upgradeMenu;
    ShowSlot(weaponCard, LootType::Weapon);
    ShowSlot(armorCard, LootType::Armor);
}

void GearSelectMenuController::ShowSlot(EquippedGearCard& card, LootType lootType) {
    const Player* player = players.PeekPlayer();
    // With no player loaded the level counts as 0, and a level of 0 shows no "+" tag on the card.
    const int level = !player ? 0 : lootType == LootType::Weapon ? player->DamageBoost : player->HealthBoost;
    card.ShowGear(players.GetPlayerLootByType(lootType, level), level > 0 ? "+" + std::to_string(level) : "", false);
}

void GearSelectMenuController::TapWeapon() {
    // Until Setup has run there is no menu, and a tap does nothing.
    if (menu) menu->GoToUpgradePage(LootType::Weapon);
}

void GearSelectMenuController::TapAmor() {
    if (menu) menu->GoToUpgradePage(LootType::Armor);
}

}  // namespace delvyn
