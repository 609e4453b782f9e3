/*
 * Works on the three quest slots inside the current player's record and keeps no copy of them, so
 * each query or change looks the record up again. An ID of 0 marks an empty slot. First fill, lost
 * quest, claim and swap all draw through GetRandomQuest, which rolls once among what Candidates
 * offers, and then write the new ID with progress 0. Event reports find the slots by quest type,
 * change their progress and end in AfterReport, which hands the result to the player service.
 * Events are counted only after Listen has been called.
 */
#include "town/QuestController.h"

#include <algorithm>
#include <chrono>

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/DefeatQuest.h"
#include "content/PotionUseQuest.h"
#include "content/UpgradeQuest.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/RunEvents.h"
#include "town/TownEvents.h"

namespace delvyn {

namespace {
bool NeverAdvanced(QuestType type) {
    // Nothing in the game reports these, and a potion quest is only counted, never handed out.
    return type == QuestType::UsePotion || type == QuestType::WeaponType || type == QuestType::FleeWith;
}

// Drops the time of day, so that two moments compare by calendar date: 23:50 and 00:05 the next
// morning are one day apart.
std::chrono::sys_days Day(DateTime when) { return std::chrono::floor<std::chrono::days>(when); }
}  // namespace

QuestController::QuestController(PlayerController& playerService, const AssetStorage& content, Random& rolls,
                                 Clock& gameClock, KeyValueStore& store)
    : players(playerService), catalogue(content), random(rolls), clock(gameClock), settings(store) {}

QuestController::~QuestController() = default;

QuestController& QuestController::Instance() { return delvyn::Instance<QuestController>(); }

// The list is emptied first, so it holds only the connections of the latest call, and passing two
// nulls leaves none. The handlers capture a bare this and must not run once the controller is
// gone.
void QuestController::Listen(RunEvents* run, TownEvents* town) {
    connections.clear();
    if (run) {
        // The event's number is ignored: one report is one step, however large the number. Whether
        // it goes to the backend is decided here by type, as UpdateGeneralQuestByType leaves that
        // to its caller.
        connections.push_back(run->questProgress.Connect(
            [this](QuestType type, int) { UpdateGeneralQuestByType(type, SendsToBackend(type)); }));
        connections.push_back(
            run->enemyDefeated.Connect([this](int enemyID, bool noMisses) { UpdateDefeatQuests(enemyID, noMisses); }));
        connections.push_back(run->potionUsed.Connect([this](PotionType type) { UpdateUsePotionQuest(type); }));
    }
    if (town) {
        connections.push_back(
            town->gearUpgraded.Connect([this](LootType type, int levels) { UpdateUpgradeQuests(type, levels); }));
    }
}

// Integer division makes the bands: levels 0 to 14 give 0, 15 to 29 give 1, 30 gives 2. A negative
// level counts as 0.
int QuestController::BandForLevel(int level) { return std::max(0, level) / LEVELS_PER_BAND; }

// ---- The slots ----

PlayerQuest* QuestController::Slots() {
    // The pointer leads into the player record itself, so writes through it change the player.
    // Don't keep it across calls that may change the player; the claim and the swap fetch it again
    // for that reason.
    if (!players.HasCurrentPlayer()) return nullptr;
    std::optional<PlayerQuest>& slots = players.GetCurrentPlayer()->PlayerQuest;
    return slots ? &*slots : nullptr;
}

const PlayerQuest* QuestController::Slots() const {
    const Player* player = players.PeekPlayer();
    return player && player->PlayerQuest ? &*player->PlayerQuest : nullptr;
}

// Returns null for a number outside 1 to 3. Code that takes a number from its caller has to check
// for that, while the loops over 1 to SLOT_COUNT may dereference at once.
int* QuestController::SlotID(PlayerQuest& slots, int index) {
    switch (index) {
        case 1: return &slots.Quest1ID;
        case 2: return &slots.Quest2ID;
        case 3: return &slots.Quest3ID;
        default: return nullptr;
    }
}

int* QuestController::SlotProgress(PlayerQuest& slots, int index) {
    switch (index) {
        case 1: return &slots.Quest1Progression;
        case 2: return &slots.Quest2Progression;
        case 3: return &slots.Quest3Progression;
        default: return nullptr;
    }
}

int QuestController::GetQuestIDByPlayerQuestIndex(int index) const {
    const PlayerQuest* slots = Slots();
    if (!slots) return 0;
    // The cast only lets this const reader share SlotID with the writers; the value is read and
    // not changed.
    const int* id = SlotID(const_cast<PlayerQuest&>(*slots), index);
    return id ? *id : 0;
}

std::array<int, QuestController::SLOT_COUNT> QuestController::GetPlayerQuestProgessions() const {
    const PlayerQuest* slots = Slots();
    if (!slots) return {0, 0, 0};
    return {slots->Quest1Progression, slots->Quest2Progression, slots->Quest3Progression};
}

// Asking for ID 0 answers true when a slot is empty, and also when there is no player, since the
// lookup gives 0 in both cases.
bool QuestController::DoesPlayerHaveQuest(int id) const {
    for (int index = 1; index <= SLOT_COUNT; ++index) {
        if (GetQuestIDByPlayerQuestIndex(index) == id) return true;
    }
    return false;
}

// An empty slot, or one whose ID the catalogue lacks, matches no type, because the lookup gives
// null. Reports therefore pass over such slots.
std::vector<int> QuestController::DoesPlayerHaveQuestType(QuestType qType) const {
    std::vector<int> found;
    for (int index = 1; index <= SLOT_COUNT; ++index) {
        std::shared_ptr<const Quest> quest = GetQuestByID(GetQuestIDByPlayerQuestIndex(index));
        if (quest && quest->QuestType == qType) found.push_back(index);
    }
    return found;
}

// Progress is not capped at the goal: a quest at 5 of 5 goes on to 6, which is why IsClaimable
// compares with >=. This changes the number only; the caller has to follow with AfterReport to
// pass it on.
int QuestController::IncrementPlayerQuestByIndex(int index, int incrementVal) {
    PlayerQuest* slots = Slots();
    int* progress = slots ? SlotProgress(*slots, index) : nullptr;
    if (!progress) return 0;
    *progress += incrementVal;
    return *progress;
}

int QuestController::SetPlayerQuestByIndex(int index, int setVal) {
    PlayerQuest* slots = Slots();
    int* progress = slots ? SlotProgress(*slots, index) : nullptr;
    if (!progress) return 0;
    *progress = setVal;
    return setVal;
}

// ID 0 is answered before the search because it means an empty slot. If two entries shared an ID,
// the first in the list would win.
std::shared_ptr<const Quest> QuestController::GetQuestByID(int id) const {
    if (id == 0) return nullptr;
    for (const auto& quest : catalogue.GetQuestsList()) {
        if (quest->QuestID == id) return quest;
    }
    return nullptr;
}

std::vector<std::shared_ptr<const Quest>> QuestController::GetCurrentQuests() {
    // A board whose slot 1 is filled is not checked for lost quests here; such a slot comes back
    // as null. The result has three entries in slot order either way, so callers may index it by
    // slot number minus 1.
    if (GetQuestIDByPlayerQuestIndex(1) == 0) LoadPlayerQuests();
    std::vector<std::shared_ptr<const Quest>> current;
    for (int index = 1; index <= SLOT_COUNT; ++index) current.push_back(GetQuestByID(GetQuestIDByPlayerQuestIndex(index)));
    return current;
}

// ---- Drawing ----

void QuestController::LoadPlayerQuests() {
    if (!players.HasCurrentPlayer()) return;
    Player& player = *players.GetCurrentPlayer();
    if (!player.PlayerQuest) player.PlayerQuest = PlayerQuest{};
    // Slot 1 stands for the whole board: once it holds an ID the quests count as drawn, and
    // calling this again keeps them and their progress, apart from lost ones.
    if (player.PlayerQuest->Quest1ID != 0) {
        ReplaceLostQuests();
        return;
    }
    // One after the other, so that each draw sees the ones before it held.
    for (int index = 1; index <= SLOT_COUNT; ++index) {
        std::shared_ptr<const Quest> quest = GetRandomQuest();
        *SlotID(*Slots(), index) = quest ? quest->QuestID : 0;
        *SlotProgress(*Slots(), index) = 0;
    }
    if (Slots()->Quest1ID == 0) AddToLog("NO QUEST TO HAND OUT: THE CATALOGUE HOLDS NONE");
    players.UpdateQuests(true);
}

// A quest the content no longer has (it changed under a saved player) gives way to a new one.
void QuestController::ReplaceLostQuests() {
    // With an empty catalogue every held quest would look lost. Leaving early keeps the player's
    // IDs and progress instead of wiping them to 0.
    if (catalogue.GetQuestsList().empty()) return;
    bool replaced = false;
    for (int index = 1; index <= SLOT_COUNT; ++index) {
        const int id = GetQuestIDByPlayerQuestIndex(index);
        // Empty slots are left empty here; only an ID that is set but unknown leads to a new draw.
        if (id == 0 || GetQuestByID(id)) continue;
        AddToLog("QUEST " + std::to_string(id) + " IS GONE FROM THE CATALOGUE: SLOT " + std::to_string(index) +
                 " DRAWS ANEW");
        std::shared_ptr<const Quest> quest = GetRandomQuest();
        *SlotID(*Slots(), index) = quest ? quest->QuestID : 0;
        *SlotProgress(*Slots(), index) = 0;
        replaced = true;
    }
    if (replaced) players.UpdateQuests(true);
}

// The difficulty's number is compared with the band: a player at level 20 is in band 1, so
// difficulties 0 and 1 pass and 2 is refused. A defeat quest with an EnemyID of 0 or less names no
// particular enemy and needs none to have been seen.
bool QuestController::IsEligible(const Quest& quest, int band) const {
    if (DoesPlayerHaveQuest(quest.QuestID)) return false;
    if (static_cast<int>(quest.Difficulty) > band) return false;
    if (NeverAdvanced(quest.QuestType)) return false;
    if (const auto* defeat = dynamic_cast<const DefeatQuest*>(&quest)) {
        if (defeat->EnemyID > 0 && !players.SeenEnemy(defeat->EnemyID)) return false;
    }
    return true;
}

// The quests a draw may give, best first: those the player may be handed; else, when the
// content is too thin for the player, any not held that something advances; else any that
// something advances, even one already held. Never empty unless no quest can progress at all.
std::vector<std::shared_ptr<const Quest>> QuestController::Candidates() const {
    // Without a player the draw works as for level 1, which is band 0.
    const Player* player = players.PeekPlayer();
    const int band = BandForLevel(player ? player->Level : 1);
    std::vector<std::shared_ptr<const Quest>> eligible, notHeld, any;
    for (const auto& quest : catalogue.GetQuestsList()) {
        // One pass fills all three lists, and each contains the one before it: IsEligible also
        // refuses held quests and types that never advance, so whatever is eligible is in notHeld
        // and any as well.
        if (IsEligible(*quest, band)) eligible.push_back(quest);
        if (NeverAdvanced(quest->QuestType)) continue;
        if (!DoesPlayerHaveQuest(quest->QuestID)) notHeld.push_back(quest);
        any.push_back(quest);
    }
    if (!eligible.empty()) return eligible;
    if (!notHeld.empty()) {
        AddToLog("TOO FEW QUESTS FOR THIS PLAYER: HANDING OUT ONE BEYOND THEIR BAND OR ENEMIES");
        return notHeld;
    }
    if (!any.empty()) AddToLog("TOO FEW QUESTS FOR THIS PLAYER: HANDING OUT ONE ALREADY HELD");
    return any;
}

// One roll among the quests that may be given: the same chances as rolling the whole catalogue
// until a roll is accepted, without the chance of rolling for ever.
std::shared_ptr<const Quest> QuestController::GetRandomQuest() {
    std::vector<std::shared_ptr<const Quest>> candidates = Candidates();
    if (candidates.empty()) return nullptr;
    // The upper end has to be exclusive: with 4 candidates the call is Range(0, 4) and the index
    // must lie in 0 to 3.
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

// ---- Progress ----

bool QuestController::SendsToBackend(QuestType qType) {
    switch (qType) {
        case QuestType::Defeat:
        case QuestType::UsePotion:
        case QuestType::Upgrade:
        case QuestType::ZoneAttempts:
        case QuestType::ElementalAttacks: return true;
        default: return false;
    }
}

// Runs after the counting, so the player service sees the new numbers. The test is whether a quest
// of the type is held, not whether it moved: defeating an enemy that no held defeat quest asks for
// still leads to UpdateQuests.
void QuestController::AfterReport(QuestType qType, bool hitServer) {
    if (!DoesPlayerHaveQuestType(qType).empty()) players.UpdateQuests(hitServer);
}

// For a quest without the streak rule, EnemyID 7 adds 1 when enemy 7 falls and ignores enemy 9,
// while EnemyID 0 counts every enemy. Two slots with defeat quests are judged separately, so one
// fight can advance both.
void QuestController::UpdateDefeatQuests(int enemyID, bool noMisses) {
    for (int index : DoesPlayerHaveQuestType(QuestType::Defeat)) {
        auto defeat = std::dynamic_pointer_cast<const DefeatQuest>(GetQuestByID(GetQuestIDByPlayerQuestIndex(index)));
        if (!defeat) continue;
        if (defeat->NoMisses) {
            // A streak: a fight with a miss starts it over, whichever enemy it was.
            if (noMisses) IncrementPlayerQuestByIndex(index, 1);
            else SetPlayerQuestByIndex(index, 0);
        } else if (defeat->EnemyID <= 0 || defeat->EnemyID == enemyID) {
            IncrementPlayerQuestByIndex(index, 1);
        }
    }
    AfterReport(QuestType::Defeat, SendsToBackend(QuestType::Defeat));
}

// Adds the number of levels, not one per report: a quest at 2 goes to 5 when matching gear rises
// by 3 levels at once.
void QuestController::UpdateUpgradeQuests(LootType lootType, int upgradeCount) {
    for (int index : DoesPlayerHaveQuestType(QuestType::Upgrade)) {
        auto upgrade = std::dynamic_pointer_cast<const UpgradeQuest>(GetQuestByID(GetQuestIDByPlayerQuestIndex(index)));
        if (upgrade && upgrade->UpgradeType == lootType) IncrementPlayerQuestByIndex(index, upgradeCount);
    }
    AfterReport(QuestType::Upgrade, SendsToBackend(QuestType::Upgrade));
}

// Draws leave this type out, so this only finds something to count when the player's record
// already holds such a quest.
void QuestController::UpdateUsePotionQuest(PotionType pType) {
    for (int index : DoesPlayerHaveQuestType(QuestType::UsePotion)) {
        auto potion = std::dynamic_pointer_cast<const PotionUseQuest>(GetQuestByID(GetQuestIDByPlayerQuestIndex(index)));
        if (potion && potion->PotionUseType == pType) IncrementPlayerQuestByIndex(index, 1);
    }
    AfterReport(QuestType::UsePotion, SendsToBackend(QuestType::UsePotion));
}

void QuestController::UpdateGeneralQuestByType(QuestType qType, bool hitServer) {
    for (int index : DoesPlayerHaveQuestType(qType)) IncrementPlayerQuestByIndex(index, 1);
    AfterReport(qType, hitServer);
}

// ---- Claiming and swapping ----

bool QuestController::IsClaimable(int index) const {
    // The quest test also guards the array: an index outside 1 to 3 reads as ID 0 and gives no
    // quest, so index - 1 is never used out of range.
    std::shared_ptr<const Quest> quest = GetQuestByID(GetQuestIDByPlayerQuestIndex(index));
    return quest && GetPlayerQuestProgessions()[static_cast<std::size_t>(index - 1)] >= quest->Goal;
}

bool QuestController::HasQuestsToClaim() const {
    for (int index = 1; index <= SLOT_COUNT; ++index) {
        if (IsClaimable(index)) return true;
    }
    return false;
}

// The order matters: check, remember the ID, draw, pay, and only then overwrite the slot. If the
// payment is refused, the old quest and its progress are still there. If nothing could be drawn,
// the claim is still paid and the slot becomes empty.
bool QuestController::CompleteQuestByPQID(int id) {
    if (!IsClaimable(id)) return false;
    const int claimed = GetQuestIDByPlayerQuestIndex(id);
    // Drawn while the claimed quest still holds its slot, so it never comes straight back.
    std::shared_ptr<const Quest> next = GetRandomQuest();
    if (!players.CompleteQuestOnPlayer(claimed)) return false;
    PlayerQuest* slots = Slots();
    if (!slots) return false;
    *SlotID(*slots, id) = next ? next->QuestID : 0;
    *SlotProgress(*slots, id) = 0;
    players.UpdateQuests(true);
    return true;
}

// Unlike a claim, a swap with nothing to draw is refused and leaves the slot as it was. The old
// quest still holds its slot during the draw, so it can come back only when Candidates has fallen
// to its last list.
bool QuestController::ReplaceQuestByPQID(int id) {
    PlayerQuest* slots = Slots();
    if (!slots || !SlotID(*slots, id)) return false;
    std::shared_ptr<const Quest> next = GetRandomQuest();
    if (!next) return false;
    slots = Slots();
    *SlotID(*slots, id) = next->QuestID;
    *SlotProgress(*slots, id) = 0;
    players.UpdateQuests(true);
    return true;
}

// ---- The daily marker ----

bool QuestController::HasNotOpenedQuestMenuToday() {
    const DateTime now = clock.LocalNow();
    // Yesterday is the fallback, so a missing or unreadable date counts as not opened today and
    // raises the marker.
    DateTime stored = now - std::chrono::days{1};
    const std::string text = settings.GetString(FIRST_TIME_OPENING_QUESTS_TODAY, "");
    if (!text.empty()) {
        // The false turns exceptions off: text that is not JSON gives a discarded value, which the
        // test below catches.
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        JsonReadError error;
        DateTime read{};
        if (!value.is_discarded() && ReadValue(value, read, error)) stored = read;
    }
    // A stored day later than today, as after the clock was set back, gives a negative difference
    // and also counts as already opened.
    if (Day(now) - Day(stored) <= std::chrono::days{0}) return false;
    // Asking uses up the answer: today's date is stored here, so a second call on the same day
    // returns false even if the board was never opened.
    StoreDate(DateTime(Day(now)));
    return true;
}

void QuestController::OpenedQuestMenu() { StoreDate(clock.LocalNow()); }

void QuestController::StoreDate(DateTime when) {
    settings.SetString(FIRST_TIME_OPENING_QUESTS_TODAY, WriteValue(when).dump());
}

}  // namespace delvyn
