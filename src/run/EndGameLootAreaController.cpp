/*
 * Runs the screen where a finished run's finds are settled one at a time, each sold for coins or
 * equipped against the gear worn now. SetupLootArea must come first: it stores the haul, the zone
 * and the run's controllers that the other methods read. The list of finds and the list of sold or
 * equipped flags run in parallel, and lootIndex picks the find on show in both. Settling a find
 * sets its flag, then moves the view to the next open one. Once nothing is open, or the return
 * button is tapped, a single timed exit leads back to town.
 */
#include "run/EndGameLootAreaController.h"

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/StatusSpriteController.h"
#include "content/StatusUtility.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/LootUtility.h"
#include "run/RunEvents.h"
#include "run/RunPanels.h"
#include "shell/PotionConfirmMenuController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// A weapon is measured by its damage and anything else by its health, so two results compare
// fairly only between items of the same type.
int ValueOf(const Loot& loot) { return loot.LootType == LootType::Weapon ? loot.Damage : loot.Health; }

// The enum value picks the stamp, so value 2 gives "sold_stamp_2". A value outside 0 to
// RARITY_COUNT - 1 falls back to stamp 0, so the key never carries an out-of-range number.
std::string StampFor(Rarity rarity) {
    const int index = static_cast<int>(rarity);
    return "sold_stamp_" + std::to_string(index >= 0 && index < LootUtility::RARITY_COUNT ? index : 0);
}
}  // namespace

// Buttons are attached here, and SetButtons, SetupLootArea and ReturnToTown later fetch them with
// GetButton. Arrow taps go to flips rather than straight to this class's own arrow methods, while
// flips holds both cards and this controller.
EndGameLootAreaController::EndGameLootAreaController(Node& root, RunEvents& runEvents, SoundCues& cues,
                                                     RunPanels& runPanels)
    : sounds(cues),
      panels(runPanels),
      area(&root),
      events(runEvents),
      foundCard(&RequireNode(root, "foundCard")),
      equippedCard(&RequireNode(root, "equippedCard")),
      foundBadge(RequireNode(root, "foundCard/badge")),
      equippedBadge(RequireNode(root, "equippedCard/badge")),
      flips(*foundCard, *equippedCard, *this) {
    foundStatusIcon.AttachTo(RequireNode(root, "foundCard/statusIcon"));
    equippedStatusIcon.AttachTo(RequireNode(root, "equippedCard/statusIcon"));
    RequireNode(root, "sellButton").AddButton().onTap = [this] { SellLootButton(); };
    RequireNode(root, "equipButton").AddButton().onTap = [this] { EquipLootButton(); };
    RequireNode(root, "leftArrow").AddButton().onTap = [this] { flips.LeftArrowButton(); };
    RequireNode(root, "rightArrow").AddButton().onTap = [this] { flips.RightArrowButton(); };
    RequireNode(root, "returnButton").AddButton().onTap = [this] { ReturnToTown(0.0f); };
}

// Can run again for a new haul, since it resets what the last visit left behind. The finds are
// counted into the player's zone before anything is drawn. An empty haul stops before the cards
// are filled, which leaves the return button as the way out.
void EndGameLootAreaController::SetupLootArea(std::vector<Loot> lootList, int lootZoneID,
                                              InGamePlayerController& pController, InGameLootController& lootController) {
    // An exit still waiting from an earlier visit has to end before the flags are cleared, or it
    // would go on to hide the new screen.
    StopAllSequences();
    exiting = false;
    left = false;
    inGamePlayerController = &pController;
    inGameLootController = &lootController;
    zoneID = lootZoneID;
    endGameLoot = std::move(lootList);
    PlayerController::Instance().AddLootToPlayerZone(static_cast<int>(endGameLoot.size()), zoneID);

    // SetupImage sets this overlay for each find, but it doesn't run for an empty haul, so an old
    // stamp is cleared here.
    RequireNode(*foundCard, "soldOverlay").SetActive(false);
    lootIndex = 0;
    remainingLoot = static_cast<int>(endGameLoot.size());
    // One flag record per find, all open at the start. The size must match endGameLoot, because
    // both lists are read with the same index.
    equippedOrSoldList.assign(endGameLoot.size(), EquippedOrSold{});
    const bool arrows = endGameLoot.size() >= 2;
    RequireNode(*area, "leftArrow").SetActive(arrows);
    RequireNode(*area, "rightArrow").SetActive(arrows);
    RequireNode(*area, "returnButton").GetButton()->interactable = true;
    RequireText(*area, "returnButton/label").SetText(RETURN_LABEL);
    RequireText(*area, "bankedText").SetText(BankedLine(lootController.earnedCoins, lootController.earnedExp));
    panels.RefreshTopBarCoins();  // the haul is banked by now: the bar counts up to it
    if (endGameLoot.empty()) return;
    // The find goes first: UpdateEquippedItem reads the type that SetupImage stores to choose
    // between worn weapon and worn armour.
    SetupImage(endGameLoot[0]);
    UpdateEquippedItem();
}

std::string EndGameLootAreaController::BankedLine(int coins, int experience) {
    return "THIS RUN BANKED " + WithThousands(coins) + " COINS AND " + WithThousands(experience) + " EXP";
}

void EndGameLootAreaController::SetButtons(bool active) {
    // A decided find shows its buttons dimmed, so they never look like a choice still to make.
    for (const char* name : {"sellButton", "equipButton"}) {
        Node& button = RequireNode(*area, name);
        button.GetButton()->interactable = active;
        button.SetOpacity(active ? 1.0f : DECIDED_OPACITY);
    }
}

// Uses the stored sprite's own name when the key is found; otherwise the key itself is passed on,
// and an empty key skips the lookup.
void EndGameLootAreaController::ShowPicture(Node& card, const std::string& key) {
    const Sprite* sprite = key.empty() ? nullptr : AssetStorage::Instance().GetSpriteByKey(key);
    RequireImage(card, "picture").sprite = sprite ? sprite->name : key;
}

// An ID of zero or below means no status. That case and an ID with no record both clear the icon
// and hide the text, so nothing stays from the item shown before.
void EndGameLootAreaController::ShowStatus(Node& card, StatusSpriteController& icon, int statusID) {
    std::shared_ptr<const Status> status = statusID > 0 ? AssetStorage::Instance().GetStatusByID(statusID) : nullptr;
    Node& text = RequireNode(card, "statusText");
    if (!status) {
        icon.RemoveStatusSprite();
        text.SetActive(false);
        return;
    }
    icon.SetSpriteByType(status->StatusType);
    text.SetActive(true);
    text.GetText()->SetText(StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(status->StatusType, status->Level));
}

// Draws a find on the found card. The overlays, count and buttons come from lootIndex and not from
// the argument, so callers must set lootIndex to this find's position first. It also needs
// inGamePlayerController, which SetupLootArea supplies.
void EndGameLootAreaController::SetupImage(const Loot& loot) {
    PlayerController::Instance().SeeEquipmentByID(loot.LootID);
    RequireText(*foundCard, "nameText").SetText(loot.Name);
    RequireText(*foundCard, "valueText").SetText(WithThousands(loot.Value));
    ShowPicture(*foundCard, loot.InGameImageKey);
    // Positions are shown from one: with three finds in the haul, index 0 reads "1/3".
    RequireText(*foundCard, "countText").SetText(std::to_string(lootIndex + 1) + "/" + std::to_string(remainingLoot));

    const EquippedOrSold flags = lootIndex >= 0 && lootIndex < static_cast<int>(equippedOrSoldList.size())
                                     ? equippedOrSoldList[lootIndex]
                                     : EquippedOrSold{};
    Node& soldOverlay = RequireNode(*foundCard, "soldOverlay");
    soldOverlay.SetActive(flags.sold);
    if (flags.sold) RequireImage(soldOverlay, "stamp").sprite = StampFor(loot.Rarity);
    RequireNode(*foundCard, "equippedOverlay").SetActive(flags.equipped);
    // The exiting test keeps the buttons off when a card is redrawn during the wait before
    // leaving, even if that find is still open.
    SetButtons(flags.IsOpen() && !exiting);

    RequireImage(*foundCard, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(loot.Rarity);
    RequireText(*foundCard, "nameText").SetColor(LootUtility::GetRarityColor(loot.Rarity));
    ShowStatus(*foundCard, foundStatusIcon, loot.StatusID);

    const Loot& worn = loot.LootType == LootType::Weapon ? inGamePlayerController->currentWeapon
                                                         : inGamePlayerController->currentArmor;
    // The found item is compared with the worn one here; UpdateEquippedItem swaps the two
    // arguments, so each badge judges its own card's item.
    foundBadge.Setup(loot.LootType, ValueOf(loot), DamageHealthEquipment::Compare(ValueOf(loot), ValueOf(worn)));
    // Holds the find on show, not the worn item, despite its name. UpdateEquippedItem takes its
    // slot and its comparison value from here.
    currentEquippedLoot = loot;
}

// Fills the other card with the gear worn in the same slot as the find on show, so it must follow
// SetupImage whenever the find changes.
void EndGameLootAreaController::UpdateEquippedItem() {
    if (!inGamePlayerController) return;
    const bool armor = currentEquippedLoot.LootType == LootType::Armor;
    const Loot& worn = armor ? inGamePlayerController->currentArmor : inGamePlayerController->currentWeapon;
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    // Without a current player the boost counts as 0, and 0 or less leaves the text blank; a boost
    // of 3 reads "+3".
    const int boost = player ? (armor ? player->HealthBoost : player->DamageBoost) : 0;
    RequireText(*equippedCard, "boostText").SetText(boost > 0 ? "+" + std::to_string(boost) : "");
    RequireText(*equippedCard, "nameText").SetText(worn.Name);
    RequireText(*equippedCard, "nameText").SetColor(LootUtility::GetRarityColor(worn.Rarity));
    ShowPicture(*equippedCard, worn.InGameImageKey);
    RequireImage(*equippedCard, "rarityFrame").sprite = LootUtility::Instance().GetRarityFrame(worn.Rarity);
    ShowStatus(*equippedCard, equippedStatusIcon, worn.StatusID);
    equippedBadge.Setup(worn.LootType, ValueOf(worn),
                        DamageHealthEquipment::Compare(ValueOf(worn), ValueOf(currentEquippedLoot)));
}

// True while at least one find is neither sold nor equipped. An empty list gives false.
bool EndGameLootAreaController::AnyOpen() const {
    for (const EquippedOrSold& flags : equippedOrSoldList) {
        if (flags.IsOpen()) return true;
    }
    return false;
}

// Sells the find on show. The guards make a second tap on a settled find, or a tap during the
// exit, do nothing, so a find pays out once.
void EndGameLootAreaController::SellLootButton() {
    if (exiting || lootIndex < 0 || lootIndex >= static_cast<int>(endGameLoot.size())) return;
    if (!equippedOrSoldList[lootIndex].IsOpen()) return;
    SetButtons(false);
    const Loot item = endGameLoot[lootIndex];
    sounds.Play("Coins_Clink", 1);
    if (inGameLootController) inGameLootController->ShowSoldCoins(item.Value);
    events.questProgress.Emit(QuestType::Sell, 0);
    PlayerController& players = PlayerController::Instance();
    players.AddCoinsToPlayerZone(item.Value, zoneID);
    // Comes after the coins are added, so the bar picks up the new total.
    panels.RefreshTopBarCoins();
    // Must be set before AnyOpen and the search for the next find, which would otherwise still
    // count this one as open.
    equippedOrSoldList[lootIndex].sold = true;
    // With the last find settled there is nothing to move on to, so the card is redrawn in place
    // with its stamp; otherwise flips takes over with no delay.
    if (!AnyOpen()) EquippedFlip();
    else flips.EquippedTimedExternal(0.0f);
    players.AddToStat(PlayerStatistics::GEAR_SOLD, 1);
    CheckIfAllSoldOrEquipped(0.0f);
}

// Equips at once when the find's ID is at least that of the worn item in its slot, and asks first
// otherwise. With armour 12 worn, a find with ID 15 or 12 goes straight on, while ID 9 brings up
// the question.
void EndGameLootAreaController::EquipLootButton() {
    if (exiting || lootIndex < 0 || lootIndex >= static_cast<int>(endGameLoot.size())) return;
    if (!equippedOrSoldList[lootIndex].IsOpen()) return;
    const Loot& item = endGameLoot[lootIndex];
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    if (!player) return;
    // The index is copied for the callback, so the answer applies to the find that was asked about
    // even if lootIndex has moved by then.
    const int index = lootIndex;
    bool atOnce = false;
    const char* question = CONFIRM_WEAPON_TEXT;
    if (item.LootType == LootType::Armor) {
        atOnce = item.LootID >= player->ArmorID;
        question = CONFIRM_ARMOR_TEXT;
    } else {
        // A worn weapon with the REPLACE_FREELY_WEAPON_ID is given up without a question, whatever
        // the find's ID.
        atOnce = item.LootID >= player->WeaponID || player->WeaponID == REPLACE_FREELY_WEAPON_ID;
    }
    if (atOnce) {
        ActuallyEquip(index);
        return;
    }
    PotionConfirmMenuController::Instance().SetupNew(question, ConfirmType::Confirm,
                                                     [this, index] { ActuallyEquip(index); });
}

// Checks everything again because the confirm answer can arrive later, when the find may be
// settled or the exit under way.
void EndGameLootAreaController::ActuallyEquip(int index) {
    if (exiting || index < 0 || index >= static_cast<int>(endGameLoot.size())) return;
    if (!equippedOrSoldList[index].IsOpen()) return;
    const Loot item = endGameLoot[index];
    sounds.Play("Equip_Armor", 1);
    // The profile and the run's own player are both updated, and before SetupImage, which compares
    // the find with the gear held by the run's player.
    PlayerController::Instance().UpdatePlayerLoot(item);
    inGamePlayerController->UpdatePlayerLoot(item);
    equippedOrSoldList[index].equipped = true;
    // The view returns to the equipped find, since SetupImage reads its flags through lootIndex.
    lootIndex = index;
    SetupImage(item);
    flips.EquippedFlip();
    if (!AnyOpen()) EquippedFlip();
    else flips.EquippedTimedExternal(EQUIP_FLIP_WAIT);
    // If this was the last find, the exit is held back by the same wait as the flip.
    CheckIfAllSoldOrEquipped(EQUIP_FLIP_WAIT);
}

// Searches to the right with wrap-around and tries the start itself last: from index 2 of 4 it
// looks at 3, 0, 1, then 2. With nothing open it returns the start, which EquippedFlip reads as no
// change.
int EndGameLootAreaController::GetNextAvailableItemRight(int startIndex) const {
    const int n = static_cast<int>(endGameLoot.size());
    for (int k = 1; k <= n; ++k) {
        const int index = (startIndex + k) % n;
        if (equippedOrSoldList[index].IsOpen()) return index;
    }
    return startIndex;
}

// Moves to the next open find and redraws it. The redraw happens even without a move, so the find
// just settled shows its overlay; the equipped card is refreshed only when the find changes.
void EndGameLootAreaController::EquippedFlip() {
    if (endGameLoot.empty()) return;
    const int next = GetNextAvailableItemRight(lootIndex);
    const bool changed = next != lootIndex;
    lootIndex = next;
    SetupImage(endGameLoot[lootIndex]);
    if (changed) UpdateEquippedItem();
}

// Browsing visits settled finds too, wrapping from the first to the last, so their stamps can
// still be seen.
void EndGameLootAreaController::LeftArrowButton() {
    if (endGameLoot.empty()) return;
    lootIndex = lootIndex == 0 ? static_cast<int>(endGameLoot.size()) - 1 : lootIndex - 1;
    SetupImage(endGameLoot[lootIndex]);
    UpdateEquippedItem();
}

void EndGameLootAreaController::RightArrowButton() {
    if (endGameLoot.empty()) return;
    lootIndex = lootIndex + 1 >= static_cast<int>(endGameLoot.size()) ? 0 : lootIndex + 1;
    SetupImage(endGameLoot[lootIndex]);
    UpdateEquippedItem();
}

// Called after each sale or equip; addTime gives a running card motion time to finish before the
// exit starts.
void EndGameLootAreaController::CheckIfAllSoldOrEquipped(float addTime) {
    if (!AnyOpen()) ReturnToTown(addTime);
}

void EndGameLootAreaController::ReturnToTown(float addTime) {
    // One way out: a second tap, or the last item settled while leaving, starts nothing more.
    if (exiting) return;
    // Set before the sequence starts, so sell, equip and further return taps are refused during
    // its waits.
    exiting = true;
    SetButtons(false);
    // Said on the button the player was about to look for, so the panel leaving is no surprise.
    RequireText(*area, "returnButton/label").SetText(LEAVING_LABEL);
    RequireNode(*area, "returnButton").GetButton()->interactable = false;
    StartSequence(ExitBackToTown(addTime));
}

// Waits additionalTime plus EXIT_WAIT, hides the screen, then waits AFTER_SLIDE_WAIT before the
// change to town. The node hidden is the area's parent, so the area must sit inside a screen node.
Sequence EndGameLootAreaController::ExitBackToTown(float additionalTime) {
    co_await Wait(additionalTime);
    co_await Wait(EXIT_WAIT);
    Node& screen = *area->Parent();
    panels.HideLootScreen(screen);
    co_await Wait(AFTER_SLIDE_WAIT);
    left = true;
    GameflowController::Instance().TransitionBackToTown();
}

const std::string& EndGameLootAreaController::CountText() const { return RequireText(*foundCard, "countText").Text(); }

const std::string& EndGameLootAreaController::FoundNameText() const { return RequireText(*foundCard, "nameText").Text(); }

}  // namespace delvyn
