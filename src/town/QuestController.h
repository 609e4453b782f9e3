#pragma once
// The player's three quests (one per World): draws them from the catalogue by the player's level
// band and the enemies met, counts what the run and the town report, and claims or swaps a slot.
// The slots live in the player record; claiming pays through the player service. It listens to
// the run's and the town's events once Listen connects it; every report on a quest the player
// holds saves (and sends when the report's kind matters to the backend).
//
// The day's first look at the board raises the town's markers: "FIRST_TIME_OPENING_QUESTS_TODAY"
// holds the last opening (or the day the marker was last raised) as JSON date-time text, read on
// the injected clock.
#include <array>
#include <memory>
#include <vector>

#include "content/LootType.h"
#include "content/PotionType.h"
#include "content/Quest.h"
#include "content/QuestType.h"
#include "platform/Clock.h"
#include "platform/Connection.h"

namespace delvyn {

class AssetStorage;
class KeyValueStore;
class PlayerController;
class Random;
struct PlayerQuest;
struct RunEvents;
struct TownEvents;

class QuestController {
public:
    static constexpr const char* FIRST_TIME_OPENING_QUESTS_TODAY = "FIRST_TIME_OPENING_QUESTS_TODAY";
    static constexpr int SLOT_COUNT = 3;
    static constexpr int LEVELS_PER_BAND = 15;

    QuestController(PlayerController& players, const AssetStorage& catalogue, Random& random, Clock& clock,
                    KeyValueStore& settings);
    ~QuestController();
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;

    static QuestController& Instance();

    // Counts the run's and the town's reports from now on (either may be missing).
    void Listen(RunEvents* run, TownEvents* town);

    // Fills the slots of a player who has none (and replaces quests the catalogue lost).
    void LoadPlayerQuests();
    // A quest the player may be handed now, or null when the catalogue has none to give.
    std::shared_ptr<const Quest> GetRandomQuest();
    std::shared_ptr<const Quest> GetQuestByID(int id) const;
    // Slots are numbered 1 to 3; any other number reads as quest 0.
    int GetQuestIDByPlayerQuestIndex(int index) const;
    // Slots 1..3 (null where a slot holds nothing the catalogue knows); fills them first when
    // slot 1 is empty.
    std::vector<std::shared_ptr<const Quest>> GetCurrentQuests();
    std::array<int, SLOT_COUNT> GetPlayerQuestProgessions() const;
    bool DoesPlayerHaveQuest(int id) const;
    // The slots holding a quest of that type, ascending.
    std::vector<int> DoesPlayerHaveQuestType(QuestType qType) const;
    int IncrementPlayerQuestByIndex(int index, int incrementVal);
    int SetPlayerQuestByIndex(int index, int setVal);

    // Progress reports.
    void UpdateDefeatQuests(int enemyID, bool noMisses);
    void UpdateUpgradeQuests(LootType lootType, int upgradeCount);
    void UpdateUsePotionQuest(PotionType pType);
    void UpdateGeneralQuestByType(QuestType qType, bool hitServer);
    // Whether a report of this kind is sent to the backend.
    static bool SendsToBackend(QuestType qType);

    // Claims slot id (1..3) when its goal is reached: pays, records, refills. False (nothing
    // paid) for a slot that is not claimable.
    bool CompleteQuestByPQID(int id);
    // Puts a fresh quest into slot id (1..3); nothing is paid or recorded.
    bool ReplaceQuestByPQID(int id);
    bool IsClaimable(int index) const;
    bool HasQuestsToClaim() const;

    // The daily marker: true once per calendar day, storing the day.
    bool HasNotOpenedQuestMenuToday();
    void OpenedQuestMenu();

    static int BandForLevel(int level);

private:
    PlayerQuest* Slots();
    const PlayerQuest* Slots() const;
    static int* SlotID(PlayerQuest& slots, int index);
    static int* SlotProgress(PlayerQuest& slots, int index);
    // Whether the player may be handed the quest now (level band, enemies met, not held).
    bool IsEligible(const Quest& quest, int band) const;
    std::vector<std::shared_ptr<const Quest>> Candidates() const;
    void ReplaceLostQuests();
    void AfterReport(QuestType qType, bool hitServer);
    void StoreDate(DateTime when);

    PlayerController& players;
    const AssetStorage& catalogue;
    Random& random;
    Clock& clock;
    KeyValueStore& settings;
    std::vector<Connection> connections;
};

}  // namespace delvyn
