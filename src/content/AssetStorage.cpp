/*
 * Holds the game's content document and answers lookups by id, picture key and weighted chance.
 * Load asks a source for a document, and Install checks it, stores a backend copy and swaps it in;
 * if the answer is absent or faulty, the stored copy is tried. Pictures are a second stage:
 * SetBuiltInPictures supplies the sprites, and BuildSpriteMap links the content's keys to them
 * once a document is ready. The picture map points into the sprite list and follows the installed
 * content, so replacing either one clears it.
 */
#include "content/AssetStorage.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "common/DebugLog.h"
#include "content/EncounterCardType.h"
#include "platform/Json.h"
#include "platform/World.h"

namespace delvyn {

namespace {

// At most this many problem lines go to the log for one failed document.
constexpr std::size_t MAX_LOGGED_PROBLEMS = 10;
// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr long long TICKS_AT_UNIX_EPOCH = 621355968000000000LL;

// The index holds positions in the list, so both must come from the same document. An id that is
// not indexed gives null.
template <class T>
std::shared_ptr<const T> At(const RecordList<T>& list, const IdIndex& index, int id) {
    std::optional<std::size_t> position = index.Find(id);
    return position ? list[*position] : nullptr;
}

const char* OriginName(int origin) {
    switch (origin) {
        case 0: return "from the backend";
        case 1: return "stored on the device";
        default: return "given";
    }
}

}  // namespace

AssetStorage::AssetStorage(KeyValueStore& store, Random& generator, Clock& time, std::string version)
    : settings(store),
      random(generator),
      clock(time),
      appVersion(std::move(version)),
      content(std::make_shared<ContentDocument>()),
      alive(std::make_shared<AssetStorage*>(this)) {
    std::optional<ContentVersion> parsed = ContentVersion::Parse(appVersion);
    if (!parsed) AddToLog("APPLICATION VERSION " + appVersion + " IS NOT A VERSION");
    // An unreadable version falls back to a default ContentVersion, and that is what content
    // versions are then compared with.
    appVersionNumbers = parsed.value_or(ContentVersion{});
}

// The callback made in Load holds only a weak reference to this pointer, so an answer that arrives
// after destruction is ignored.
AssetStorage::~AssetStorage() { *alive = nullptr; }

AssetStorage& AssetStorage::Instance() { return delvyn::Instance<AssetStorage>(); }

// ---------------------------------------------------------------- loading

void AssetStorage::Load(AssetsSource& source) {
    sprites.clear();
    std::weak_ptr<AssetStorage*> self = alive;
    source.GetAssets([self](std::optional<Json> document) {
        std::shared_ptr<AssetStorage*> catalogue = self.lock();
        if (catalogue && *catalogue) (*catalogue)->OnAssetsAnswer(std::move(document));
    });
}

bool AssetStorage::OnAssetsAnswer(std::optional<Json> document) {
    if (document) {
        // Returns readiness, not success: a document too new for the application counts as
        // handled, so the stored copy is not tried, and readiness stays as it was.
        if (Install(*document, Origin::Backend)) return isDBReady;
        AddToLog("USING THE STORED CONTENT INSTEAD");
    }
    LoadStoredCopy();
    return isDBReady;
}

bool AssetStorage::LoadDocument(const Json& document) { return Install(document, Origin::Caller); }

bool AssetStorage::LoadStoredCopy() {
    std::string stored = settings.GetString(ASSETS);
    if (stored.empty()) {
        AddToLog("NO CONTENT AVAILABLE");
        return false;
    }
    std::optional<Json> document = ParseJson(stored);
    if (!document) {
        lastProblems = {ContentProblem{"$", "not well-formed JSON"}};
        ReportProblems(Origin::StoredCopy);
        return false;
    }
    return Install(*document, Origin::StoredCopy);
}

bool AssetStorage::Install(const Json& document, Origin origin) {
    std::vector<ContentProblem> problems;
    std::shared_ptr<ContentDocument> read = ContentDocument::Read(document, problems);
    // A single problem rejects the whole document, and the content already installed stays in use.
    if (!problems.empty() || !read) {
        lastProblems = std::move(problems);
        ReportProblems(origin);
        return false;
    }
    lastProblems.clear();
    // Kept as it arrived, even when its version turns out too new: it is what the backend serves.
    if (origin == Origin::Backend) settings.SetString(ASSETS, ToJsonText(document));

    if (!ContentVersion::IsAccepted(*read->versionNumbers, appVersionNumbers)) {
        needsUpdate = true;
        AddToLog("CONTENT VERSION " + read->version.VersionNum + " NEEDS A NEWER APPLICATION THAN " + appVersion);
        if (forcedUpdate) forcedUpdate();
        // True means the document was read without problems, not that it was installed; content
        // and isDBReady are unchanged here.
        return true;
    }
    needsUpdate = false;
    content = std::move(read);
    // The old keys belong to the previous document, so key lookups give null until BuildSpriteMap
    // runs again.
    sprites.clear();
    isDBReady = true;
    // Told last, so a listener that calls back in already sees the new content as ready.
    if (giftsLoaded) giftsLoaded(content->gifts);
    return true;
}

void AssetStorage::ReportProblems(Origin origin) {
    AddToLog(std::string("CONTENT ") + OriginName(static_cast<int>(origin)) + " DID NOT LOAD");
    // With 13 problems, ten are logged and the line below reports "3 more problems".
    for (std::size_t i = 0; i < lastProblems.size() && i < MAX_LOGGED_PROBLEMS; ++i) AddToLog(lastProblems[i].Text());
    if (lastProblems.size() > MAX_LOGGED_PROBLEMS) {
        AddToLog("... and " + std::to_string(lastProblems.size() - MAX_LOGGED_PROBLEMS) + " more problems");
    }
}

// ---------------------------------------------------------------- pictures

void AssetStorage::SetBuiltInPictures(std::vector<Sprite> pictures) {
    // The map's pointers lead into spriteList and would dangle once the list is replaced.
    sprites.clear();
    spriteList = std::move(pictures);
    spriteByName.clear();
    // emplace keeps the first picture when two share a name.
    for (std::size_t i = 0; i < spriteList.size(); ++i) spriteByName.emplace(spriteList[i].name, i);
}

bool AssetStorage::StartSpriteMapBuild(std::function<void()> continueStartUp) {
    return StartSequence(SpriteMapBuild(std::move(continueStartUp)));
}

// The callback is taken by value so that the coroutine keeps its own copy across its waits.
Sequence AssetStorage::SpriteMapBuild(std::function<void()> continueStartUp) {
    // Polls until a document has been installed; until then neither the map is built nor start-up
    // continued.
    while (!isDBReady) {
        if (isSlowDevice) co_await Wait(SLOW_DEVICE_POLL_SECONDS);
        else co_await NextFrame();
    }
    BuildSpriteMap();
    co_await Wait(LOGIN_DELAY_SECONDS);
    if (continueStartUp) continueStartUp();
}

void AssetStorage::BuildSpriteMap() {
    sprites.clear();
    auto add = [this](const std::string& key, const std::string& path) {
        const Sprite* picture = GetSpriteFromAllByName(path);
        // All the record kinds share one set of keys, and the first use of a key wins. A missing
        // picture is stored as null and still occupies its key.
        if (!sprites.emplace(key, picture).second) AddToLog("SPRITE KEY " + key + " IS USED TWICE");
    };
    for (const auto& r : content->cardBases) add(r->CardBaseKey, r->CardBaseImage);
    for (const auto& r : content->cardBacks) add(r->CardBackKey, r->CardBackImage);
    for (const auto& r : content->cardImages) add(r->CardImageKey, r->CardImageImage);
    for (const auto& r : content->backgrounds) add(r->BackgroundKey, r->BackgroundImage);
    for (const auto& r : content->cardInserts) add(r->CardInsertKey, r->CardInsertImage);
    for (const auto& r : content->cardInsertBackgrounds) add(r->CardInsertBackgroundKey, r->CardInsertBackgroundImage);
    for (const auto& r : content->trinketBags) add(r->TrinketBagImageKey, r->TrinketBagImageUrl);
    for (const auto& r : content->loot) add(r->InGameImageKey, r->InGameImage);
    for (const auto& r : content->trinkets) add(r->InGameImageKey, r->InGameImage);
}

const Sprite* AssetStorage::GetSpriteByKey(const std::string& key) const {
    auto found = sprites.find(key);
    return found == sprites.end() ? nullptr : found->second;
}

const Sprite* AssetStorage::GetSpriteFromAllByName(const std::string& path) const {
    std::size_t slash = path.rfind('/');
    // Only the part after the last slash is looked up: "Cards/Sword" searches for "Sword".
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto found = spriteByName.find(name);
    if (found == spriteByName.end()) {
        AddToLog(path + " DOES NOT EXIST");
        return nullptr;
    }
    return &spriteList[found->second];
}

const Sprite* AssetStorage::GetGoldenEnemyIcon() const {
    auto found = spriteByName.find(GOLDEN_ENEMY_ICON);
    // Unlike GetSpriteFromAllByName, a missing icon is not logged.
    return found == spriteByName.end() ? nullptr : &spriteList[found->second];
}

// ---------------------------------------------------------------- lookups

std::shared_ptr<const Loot> AssetStorage::GetLootByID(int id) const {
    if (id == 0) return nullptr;
    return At(content->loot, content->lootByID, id);
}

std::shared_ptr<const Status> AssetStorage::GetStatusByID(int id) const {
    if (id <= 0) return nullptr;
    return At(content->statuses, content->statusByID, id);
}

std::shared_ptr<const EncounterCard> AssetStorage::GetCardByID(int id) const {
    return At(content->cards, content->cardByID, id);
}

std::shared_ptr<const Deck> AssetStorage::GetDeckByID(int id) const { return At(content->decks, content->deckByID, id); }

std::shared_ptr<const Zone> AssetStorage::GetZoneByID(int id) const { return At(content->zones, content->zoneByID, id); }

std::shared_ptr<const Dungeon> AssetStorage::GetDungeonByID(int id) const {
    return At(content->dungeons, content->dungeonByID, id);
}

std::shared_ptr<const Dungeon> AssetStorage::GetDungeonByZoneID(int zoneID) const {
    return At(content->dungeons, content->dungeonByZoneID, zoneID);
}

std::shared_ptr<const Trinket> AssetStorage::GetTrinketByID(int id) const {
    return At(content->trinkets, content->trinketByID, id);
}

std::shared_ptr<const LootGroup> AssetStorage::GetLootGroupByID(int id) const {
    return At(content->lootGroups, content->lootGroupByID, id);
}

std::shared_ptr<const Potion> AssetStorage::GetPotionByType(PotionType potionType) const {
    return At(content->potions, content->potionByType, static_cast<int>(potionType));
}

int AssetStorage::GetExpRequiredByLevel(int level) const {
    auto record = At(content->levelUps, content->levelUpByLevel, level);
    // An unknown level, such as one past the last record, costs the largest int, which keeps it
    // out of reach in practice.
    return record ? record->ExperienceRequired : std::numeric_limits<int>::max();
}

int AssetStorage::GetAllEnemyCards() const {
    int count = 0;
    for (const auto& card : content->cards) {
        if (card->CardType == EncounterCardType::Enemy) ++count;
    }
    return count;
}

std::shared_ptr<const Loot> AssetStorage::GetRandomLootByGroup(int groupID) {
    std::shared_ptr<const LootGroup> group = GetLootGroupByID(groupID);
    if (!group || group->LootGroupItems.empty()) return nullptr;
    const std::vector<LootGroupItem>& items = group->LootGroupItems;
    float total = 0.0f;
    for (const LootGroupItem& item : items) total += item.Weight;
    // The draw is bell-shaped, not uniform, so entries near the middle of the list's running total
    // come up more often than their weights alone suggest. Reordering the items therefore changes
    // the odds.
    float draw = NormalDrawInRange(0.0f, total);
    float running = 0.0f;
    const LootGroupItem* lastWeighted = nullptr;
    for (const LootGroupItem& item : items) {
        running += item.Weight;
        // With weights 1, 2, 1 and a draw of 2.5, the running sum goes 1, 3 and the second entry
        // is taken. The strict comparison means a zero weight adds no chance.
        if (draw < running) return GetLootByID(item.LootID);
        if (item.Weight > 0.0f) lastWeighted = &item;
    }
    // A draw on the very top of the range belongs to the last entry that has any weight.
    return lastWeighted ? GetLootByID(lastWeighted->LootID) : nullptr;
}

// ---------------------------------------------------------------- random helpers

float AssetStorage::NormalDrawInRange(float min, float max) {
    // Written as a negation so that NaN bounds also return here instead of looping forever below.
    if (!(min < max)) return min;
    float mean = (min + max) * 0.5f;
    // Puts each bound NORMAL_DRAW_Z standard deviations from the mean. Values outside are drawn
    // again rather than clamped, which would pile them up at the ends.
    float sd = (max - min) * 0.5f / NORMAL_DRAW_Z;
    float value = 0.0f;
    do {
        value = mean + sd * StandardNormal();
    } while (!(min <= value && value <= max));
    return value;
}

float AssetStorage::StandardNormal() {
    float u = 0.0f;
    float w = 0.0f;
    float s = 0.0f;
    do {
        u = random.Range(-1.0f, 1.0f);
        w = random.Range(-1.0f, 1.0f);
        // This is the polar method: a point is kept only inside the unit circle. Zero is refused
        // as well, since the logarithm and the division below need a positive s.
        s = u * u + w * w;
    } while (!(s > 0.0f && s < 1.0f));
    // The method yields two normal values and one is returned, chosen by a further draw. For u = w
    // = 0.5, s is 0.5 and the result about 0.83.
    float pick = random.Range(0, 2) == 0 ? u : w;
    return pick * std::sqrt(-2.0f * std::log(s) / s);
}

std::uint32_t AssetStorage::ShuffleSeed() const {
    // One millisecond is 10,000 ticks, so seeds a millisecond apart differ by that much. Unsigned
    // arithmetic lets a time before 1970 wrap and come right once the epoch offset is added.
    long long milliseconds = clock.LocalNow().time_since_epoch().count();
    auto ticks = static_cast<unsigned long long>(milliseconds) * 10000ULL +
                 static_cast<unsigned long long>(TICKS_AT_UNIX_EPOCH);
    // Only the low 32 bits are kept, so the seed repeats about every 429 seconds.
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace delvyn
