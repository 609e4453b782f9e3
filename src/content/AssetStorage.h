#pragma once
// The catalogue of game content: one per World (AssetStorage::Instance()). At start-up it asks the
// backend for the content document, keeps a copy of it under the setting "ASSETS" for starts
// without network (or falls back to that copy), reads the records, checks the content's version
// against the application's and, once the landing screen asks, maps sprite keys to built-in
// pictures. Everything else looks content up here. Records are shared and read-only; a newly
// loaded document replaces them all, while callers that still hold old records keep them alive.
//
// A document that does not read (not JSON, a value of the wrong type, a missing key) changes
// nothing: the previous content stays, and the stored copy is not replaced by it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/AssetsSource.h"
#include "content/ContentDocument.h"
#include "content/Sprite.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sequence.h"
#include "platform/Settings.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

class AssetStorage : public SequenceOwner {
public:
    static constexpr const char* ASSETS = "ASSETS";
    // z-score of a two-sided 60 % interval: min..max covers 60 % of the untruncated normal draw.
    static constexpr float NORMAL_DRAW_Z = 0.841621f;
    static constexpr float SLOW_DEVICE_POLL_SECONDS = 1.0f;
    static constexpr float LOGIN_DELAY_SECONDS = 1.0f;
    static constexpr const char* GOLDEN_ENEMY_ICON = "golden_enemy_icon";

    // appVersion: the application's own version string (the build's DELVYN_APP_VERSION).
    AssetStorage(KeyValueStore& settings, Random& random, Clock& clock, std::string appVersion = DELVYN_APP_VERSION);
    ~AssetStorage() override;

    static AssetStorage& Instance();

    // Loading. Load asks the source; its answer finishes the load through OnAssetsAnswer.
    void Load(AssetsSource& source);
    // A document that arrived is read and, when it reads, stored under "ASSETS"; with none (or
    // one that does not read) the stored copy is read instead. Returns IsDBReady().
    bool OnAssetsAnswer(std::optional<Json> document);
    // Reads a document without storing it (tools, tests). False when it does not read; a
    // document that reads but needs a newer application returns true and sets NeedsUpdate().
    bool LoadDocument(const Json& document);
    bool LoadStoredCopy();

    // The content is complete and its version accepted.
    bool IsDBReady() const { return isDBReady; }
    // The last document read asks for a newer application: start-up must stop at the
    // forced-update popup.
    bool NeedsUpdate() const { return needsUpdate; }
    // Opens the forced-update popup; until start-up sets one, the need is only logged.
    void SetForcedUpdateHandler(std::function<void()> handler) { forcedUpdate = std::move(handler); }
    // Receives the document's gifts whenever content is installed (the gift service).
    void SetGiftsHandler(std::function<void(const std::vector<Gift>&)> handler) { giftsLoaded = std::move(handler); }
    // Problems of the last document that did not read.
    const std::vector<ContentProblem>& LastProblems() const { return lastProblems; }
    const std::string& AppVersion() const { return appVersion; }

    // Slows the readiness polling of StartSpriteMapBuild (set by the landing screen's layout).
    bool isSlowDevice = false;

    // Pictures.
    void SetBuiltInPictures(std::vector<Sprite> pictures);
    const std::vector<Sprite>& GetBuiltInPictures() const { return spriteList; }
    // Waits (as a sequence of this catalogue) until the content is ready, builds the sprite map,
    // waits LOGIN_DELAY_SECONDS and runs continueStartUp. False when no scheduler runs.
    bool StartSpriteMapBuild(std::function<void()> continueStartUp);
    // Maps every picture record's key (loot and trinkets: InGameImageKey) to the built-in picture
    // its path names. A key seen before keeps its first picture (logged).
    void BuildSpriteMap();
    // The picture mapped to key; null when the key is unknown or its picture does not exist.
    const Sprite* GetSpriteByKey(const std::string& key) const;
    bool HasSpriteKey(const std::string& key) const { return sprites.count(key) > 0; }
    // The built-in picture named by the last "/"-separated segment of path; logs
    // "<path> DOES NOT EXIST" and returns null when there is none.
    const Sprite* GetSpriteFromAllByName(const std::string& path) const;
    // The bestiary's golden-enemy icon; null when the picture set has none.
    const Sprite* GetGoldenEnemyIcon() const;

    // Lookups: the first record with the id, or null.
    std::shared_ptr<const Loot> GetLootByID(int id) const;      // null for id 0
    std::shared_ptr<const Status> GetStatusByID(int id) const;  // null for id 0 or less
    std::shared_ptr<const EncounterCard> GetCardByID(int id) const;
    std::shared_ptr<const Deck> GetDeckByID(int id) const;
    std::shared_ptr<const Zone> GetZoneByID(int id) const;
    std::shared_ptr<const Dungeon> GetDungeonByID(int id) const;
    std::shared_ptr<const Dungeon> GetDungeonByZoneID(int zoneID) const;
    std::shared_ptr<const Trinket> GetTrinketByID(int id) const;
    std::shared_ptr<const LootGroup> GetLootGroupByID(int id) const;
    std::shared_ptr<const Potion> GetPotionByType(PotionType potionType) const;
    // ExperienceRequired of the level's record. A level the table lacks can never be left:
    // the answer is then the largest int.
    int GetExpRequiredByLevel(int level) const;
    // Number of cards whose CardType is Enemy.
    int GetAllEnemyCards() const;
    // One loot drawn from the group's weighted list (NormalDrawInRange over the total weight);
    // null for an unknown or empty group.
    std::shared_ptr<const Loot> GetRandomLootByGroup(int groupID);

    // The lists, in document order (empty before content is loaded).
    const RecordList<Loot>& GetLootList() const { return content->loot; }
    const RecordList<LootGroup>& GetLootGroups() const { return content->lootGroups; }
    const RecordList<Status>& GetStatuses() const { return content->statuses; }
    const RecordList<Deck>& GetDecks() const { return content->decks; }
    const RecordList<EncounterCard>& GetCards() const { return content->cards; }
    const RecordList<Quest>& GetQuestsList() const { return content->quests; }
    const RecordList<Trinket>& GetTrinketsList() const { return content->trinkets; }
    const RecordList<Dungeon>& GetDungeons() const { return content->dungeons; }
    const RecordList<Zone>& GetZones() const { return content->zones; }
    const RecordList<Potion>& GetPotionsList() const { return content->potions; }
    const RecordList<Background>& GetBackgrounds() const { return content->backgrounds; }
    const RecordList<CardBack>& GetCardBacks() const { return content->cardBacks; }
    const RecordList<CardBase>& GetCardBases() const { return content->cardBases; }
    const RecordList<CardImage>& GetCardImages() const { return content->cardImages; }
    const RecordList<CardInsert>& GetCardInserts() const { return content->cardInserts; }
    const RecordList<LevelUp>& GetLevelUps() const { return content->levelUps; }
    const RecordList<CardInsertBackground>& GetCardInsertBackgrounds() const { return content->cardInsertBackgrounds; }
    const RecordList<TrinketBagImage>& GetTrinketBags() const { return content->trinketBags; }
    const std::vector<Gift>& GetGifts() const { return content->gifts; }
    const std::shared_ptr<const ContentDocument>& GetContent() const { return content; }

    // A float in min..max drawn from a normal distribution about the middle (polar method),
    // redrawn until it lies in the range. An empty or reversed range gives min.
    float NormalDrawInRange(float min, float max);

    // Shuffles in place with a fresh generator seeded from the local time in ticks.
    template <class T>
    void Shuffle(std::vector<T>& list) const {
        SeededRandom generator(ShuffleSeed());
        for (std::size_t n = list.size(); n >= 2; --n) {
            auto k = static_cast<std::size_t>(generator.Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
    // The local time in 100 ns ticks since 0001-01-01, truncated to 32 bits.
    std::uint32_t ShuffleSeed() const;

private:
    enum class Origin { Backend, StoredCopy, Caller };

    bool Install(const Json& document, Origin origin);
    void ReportProblems(Origin origin);
    float StandardNormal();
    Sequence SpriteMapBuild(std::function<void()> continueStartUp);

    KeyValueStore& settings;
    Random& random;
    Clock& clock;
    std::string appVersion;
    ContentVersion appVersionNumbers;

    std::shared_ptr<const ContentDocument> content;
    std::vector<ContentProblem> lastProblems;
    bool isDBReady = false;
    bool needsUpdate = false;
    std::function<void()> forcedUpdate;
    std::function<void(const std::vector<Gift>&)> giftsLoaded;

    std::vector<Sprite> spriteList;
    std::unordered_map<std::string, std::size_t> spriteByName;  // first picture of each name
    std::unordered_map<std::string, const Sprite*> sprites;     // key -> picture (null: missing)

    // Lets an answer that arrives after this catalogue is gone do nothing.
    std::shared_ptr<AssetStorage*> alive;
};

}  // namespace delvyn
