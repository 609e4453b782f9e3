/*
 * Turns a parsed JSON document into typed records. ContentDocument::Read takes the top-level keys
 * one after another; ReadList fetches the array under a key and calls a reader for each element,
 * and cards, statuses, quests and trinkets pass through ReadKind, which picks the derived record
 * type. The readers append to one shared problem list, and ReadKind also watches that list's size
 * to learn whether a read failed. The indexes are built last because they store positions in the
 * finished lists.
 */
#include "content/ContentDocument.h"

#include <string>

#include "content/AccuracyTrinket.h"
#include "content/BonfireCard.h"
#include "content/CritTrinket.h"
#include "content/DamageTrinket.h"
#include "content/DefeatQuest.h"
#include "content/EnemyCard.h"
#include "content/Fire.h"
#include "content/Frost.h"
#include "content/HealthTrinket.h"
#include "content/Poison.h"
#include "content/PotionUseQuest.h"
#include "content/ResistTrinket.h"
#include "content/Shock.h"
#include "content/Stun.h"
#include "content/TreasureCard.h"
#include "content/UpgradeQuest.h"
#include "content/Water.h"
#include "content/WeaponTypeQuest.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

using Problems = std::vector<ContentProblem>;

// Reads one record of kind T. On failure the problem is added and the partly read record kept.
template <class T>
std::shared_ptr<T> ReadAs(const Json& in, const std::string& path, Problems& problems) {
    // Adds at most one problem per call. The field table's error path continues the element's own,
    // so "$.cards[3]" and ".Health" join into "$.cards[3].Health". The result is never null, which
    // later code relies on.
    auto record = std::make_shared<T>();
    JsonReadError error;
    if (!T::Fields().Read(in, *record, error)) problems.push_back({path + error.path, error.message});
    return record;
}

// Reads the element as Base to learn its kind, then again as the kind `pick` names. Base keeps
// the plain parse (an unknown type, or a base that did not read).
template <class Base, class Pick>
std::shared_ptr<const Base> ReadKind(const Json& in, const std::string& path, Problems& problems, Pick pick) {
    // ReadAs returns no success flag, so growth of the list is the sign of failure. Testing for an
    // empty list would not do, since earlier elements may already have left problems in it.
    std::size_t before = problems.size();
    std::shared_ptr<Base> plain = ReadAs<Base>(in, path, problems);
    if (problems.size() != before) return plain;
    // The kind is read from the same JSON from the start, not built up from `plain`. If this
    // second read fails, its problem is added and the partly read derived record is returned, not
    // the plain one.
    std::shared_ptr<const Base> kind = pick(*plain, in, path, problems);
    // A null from `pick` means the type has no record of its own. The plain record is then kept
    // and no problem is added here.
    return kind ? kind : plain;
}

// An element whose CardType is Enemy is read twice, first as EncounterCard and then as EnemyCard.
// A new card type needs a case in this switch; without one its cards stay plain EncounterCard
// records and nothing is reported here.
std::shared_ptr<const EncounterCard> ReadCard(const Json& in, const std::string& path, Problems& problems) {
    return ReadKind<EncounterCard>(in, path, problems,
                                   [](const EncounterCard& plain, const Json& json, const std::string& at,
                                      Problems& out) -> std::shared_ptr<const EncounterCard> {
                                       switch (plain.CardType) {
                                           case EncounterCardType::Enemy: return ReadAs<EnemyCard>(json, at, out);
                                           case EncounterCardType::Treasure: return ReadAs<TreasureCard>(json, at, out);
                                           case EncounterCardType::Bonfire: return ReadAs<BonfireCard>(json, at, out);
                                           default: return nullptr;
                                       }
                                   });
}

std::shared_ptr<const Status> ReadStatus(const Json& in, const std::string& path, Problems& problems) {
    return ReadKind<Status>(in, path, problems,
                            [](const Status& plain, const Json& json, const std::string& at,
                               Problems& out) -> std::shared_ptr<const Status> {
                                switch (plain.StatusType) {
                                    case StatusType::Fire: return ReadAs<Fire>(json, at, out);
                                    case StatusType::Frost: return ReadAs<Frost>(json, at, out);
                                    case StatusType::Stun: return ReadAs<Stun>(json, at, out);
                                    case StatusType::Shock: return ReadAs<Shock>(json, at, out);
                                    case StatusType::Water: return ReadAs<Water>(json, at, out);
                                    // Both types use the Poison record, so the C++ type alone does
                                    // not tell a poison from a bleed.
                                    case StatusType::Poison:
                                    case StatusType::Bleed: return ReadAs<Poison>(json, at, out);
                                    default: return nullptr;
                                }
                            });
}

std::shared_ptr<const Trinket> ReadTrinket(const Json& in, const std::string& path, Problems& problems) {
    return ReadKind<Trinket>(in, path, problems,
                             [](const Trinket& plain, const Json& json, const std::string& at,
                                Problems& out) -> std::shared_ptr<const Trinket> {
                                 switch (plain.TrinketType) {
                                     case TrinketType::Damage: return ReadAs<DamageTrinket>(json, at, out);
                                     case TrinketType::Health: return ReadAs<HealthTrinket>(json, at, out);
                                     case TrinketType::Accuracy: return ReadAs<AccuracyTrinket>(json, at, out);
                                     case TrinketType::Resist: return ReadAs<ResistTrinket>(json, at, out);
                                     case TrinketType::Crit: return ReadAs<CritTrinket>(json, at, out);
                                     default: return nullptr;
                                 }
                             });
}

// Works as ReadCard does: the plain Quest supplies QuestType, and the same JSON is then read as
// the matching quest record.
std::shared_ptr<const Quest> ReadQuest(const Json& in, const std::string& path, Problems& problems) {
    return ReadKind<Quest>(in, path, problems,
                           [](const Quest& plain, const Json& json, const std::string& at,
                              Problems& out) -> std::shared_ptr<const Quest> {
                               switch (plain.QuestType) {
                                   case QuestType::Defeat: return ReadAs<DefeatQuest>(json, at, out);
                                   case QuestType::UsePotion: return ReadAs<PotionUseQuest>(json, at, out);
                                   case QuestType::Upgrade: return ReadAs<UpgradeQuest>(json, at, out);
                                   case QuestType::WeaponType: return ReadAs<WeaponTypeQuest>(json, at, out);
                                   default: return nullptr;
                               }
                           });
}

// The value under a top-level key. Like every value of the document it may also arrive as JSON
// text inside a string; `holder` keeps such a parsed value alive.
const Json* TopLevelValue(const Json& document, std::string_view key, Json& holder, Problems& problems) {
    const std::string path = "$." + std::string(key);
    auto exact = document.find(key);
    // The exact spelling wins; a key that differs only in case is a fallback. Problems are
    // reported under the spelling asked for, even when the document spells the key differently.
    const Json* value = exact != document.end() ? &*exact : FindKeyIgnoreCase(document, key);
    if (!value) {
        problems.push_back({path, "missing"});
        return nullptr;
    }
    if (value->is_string()) {
        std::optional<Json> parsed = ParseJson(value->get_ref<const std::string&>());
        if (!parsed) {
            problems.push_back({path, "text that is not well-formed JSON"});
            return nullptr;
        }
        // From here the returned pointer points into the caller's `holder` instead of the
        // document, so the holder must outlive every use of the result. Only one layer of text is
        // unwrapped: if the parsed value is itself a string, it is returned as a string.
        holder = std::move(*parsed);
        value = &holder;
    }
    return value;
}

const Json* TopLevelArray(const Json& document, std::string_view key, Json& holder, Problems& problems) {
    const Json* value = TopLevelValue(document, key, holder, problems);
    // A null value has already been reported by TopLevelValue, so only a value of the wrong kind
    // adds a problem here.
    if (value && !value->is_array()) {
        problems.push_back({"$." + std::string(key), ExpectedButGot("an array", *value)});
        return nullptr;
    }
    return value;
}

template <class T, class Reader>
void ReadList(const Json& document, std::string_view key, std::vector<T>& out, Problems& problems, Reader read) {
    // Declared outside the loop because `array` may point into it for as long as elements are
    // being read.
    Json holder;
    const Json* array = TopLevelArray(document, key, holder, problems);
    // A missing or unusable array leaves `out` empty; the problem is already recorded, and Read
    // goes on with the next key.
    if (!array) return;
    out.reserve(array->size());
    const std::string prefix = "$." + std::string(key) + "[";
    for (std::size_t i = 0; i < array->size(); ++i) {
        // Exactly one entry is pushed per element, good or bad, so out[2] always belongs to the
        // path ending in "[2]".
        out.push_back(read((*array)[i], prefix + std::to_string(i) + "]", problems));
    }
}

// For lists whose elements all have the same record type, so no kind has to be chosen.
template <class T>
void ReadPlainList(const Json& document, std::string_view key, RecordList<T>& out, Problems& problems) {
    ReadList(document, key, out, problems, [](const Json& in, const std::string& path, Problems& found) {
        return std::shared_ptr<const T>(ReadAs<T>(in, path, found));
    });
}

// Two different failures are reported: a version value that does not read as a record, and one
// that reads but whose VersionNum does not parse. Either way versionNumbers stays empty.
void ReadVersion(const Json& document, ContentDocument& content, Problems& problems) {
    Json holder;
    const Json* value = TopLevelValue(document, "version", holder, problems);
    if (!value) return;
    JsonReadError error;
    if (!Version::Fields().Read(*value, content.version, error)) {
        problems.push_back({"$.version" + error.path, error.message});
        return;
    }
    content.versionNumbers = ContentVersion::Parse(content.version.VersionNum);
    if (!content.versionNumbers) {
        problems.push_back(
            {"$.version.VersionNum", "\"" + content.version.VersionNum + "\" is not a version (major.minor)"});
    }
}

}  // namespace

// Returns null only when the root is not an object. In every other case a document comes back,
// even one full of problems, so callers must look at `problems` as well as the pointer. The list
// is appended to, not cleared.
std::shared_ptr<ContentDocument> ContentDocument::Read(const Json& document, std::vector<ContentProblem>& problems) {
    if (!document.is_object()) {
        problems.push_back({"$", ExpectedButGot("an object", document)});
        return nullptr;
    }
    auto content = std::make_shared<ContentDocument>();
    ContentDocument& c = *content;
    ReadPlainList(document, "loot", c.loot, problems);
    ReadPlainList(document, "lootGroups", c.lootGroups, problems);
    ReadList(document, "statuses", c.statuses, problems, ReadStatus);
    ReadPlainList(document, "decks", c.decks, problems);
    ReadList(document, "cards", c.cards, problems, ReadCard);
    ReadList(document, "quests", c.quests, problems, ReadQuest);
    ReadList(document, "trinkets", c.trinkets, problems, ReadTrinket);
    ReadPlainList(document, "dungeons", c.dungeons, problems);
    // Must run after the dungeons are read. Zones are laid end to end: dungeons with 2 and 3 zones
    // fill positions 0 to 1 and 2 to 4. The pointers refer to elements inside each dungeon's Zones
    // vector, so resizing that vector later would leave them dangling.
    for (const auto& dungeon : c.dungeons) {
        // Each zone is a part of its dungeon: it shares the dungeon's lifetime.
        for (const Zone& zone : dungeon->Zones) c.zones.push_back(std::shared_ptr<const Zone>(dungeon, &zone));
    }
    ReadPlainList(document, "potions", c.potions, problems);
    ReadPlainList(document, "backgrounds", c.backgrounds, problems);
    ReadPlainList(document, "cardBacks", c.cardBacks, problems);
    ReadPlainList(document, "cardBases", c.cardBases, problems);
    ReadPlainList(document, "cardImages", c.cardImages, problems);
    ReadPlainList(document, "cardInserts", c.cardInserts, problems);
    ReadPlainList(document, "levelups", c.levelUps, problems);
    ReadPlainList(document, "cardInsertBackgrounds", c.cardInsertBackgrounds, problems);
    ReadPlainList(document, "trinketBags", c.trinketBags, problems);
    // Gifts are held by value, so the record is copied out of the shared pointer ReadAs returns; a
    // partly read gift is kept in the same way.
    ReadList(document, "gifts", c.gifts, problems,
             [](const Json& in, const std::string& path, Problems& found) { return *ReadAs<Gift>(in, path, found); });
    ReadVersion(document, c, problems);
    // Has to come after every list is filled, zones included, because the indexes are not updated
    // afterwards.
    c.BuildIndexes();
    return content;
}

// Null comes back in two cases: text that does not parse, and well-formed JSON whose root is not
// an object, such as "[]".
std::shared_ptr<ContentDocument> ContentDocument::ReadText(std::string_view text, std::vector<ContentProblem>& problems) {
    std::optional<Json> parsed = ParseJson(text);
    if (!parsed) {
        problems.push_back({"$", "not well-formed JSON"});
        return nullptr;
    }
    return Read(*parsed, problems);
}

// Each index maps an id to a position in its list, so reordering or removing records afterwards
// would make lookups return the wrong one. Partly read records are entered too, under whatever id
// they hold.
void ContentDocument::BuildIndexes() {
    for (std::size_t i = 0; i < loot.size(); ++i) lootByID.Add(loot[i]->LootID, i);
    for (std::size_t i = 0; i < statuses.size(); ++i) statusByID.Add(statuses[i]->StatusID, i);
    for (std::size_t i = 0; i < cards.size(); ++i) cardByID.Add(cards[i]->CardID, i);
    for (std::size_t i = 0; i < decks.size(); ++i) deckByID.Add(decks[i]->DeckID, i);
    for (std::size_t i = 0; i < zones.size(); ++i) zoneByID.Add(zones[i]->ZoneID, i);
    for (std::size_t i = 0; i < dungeons.size(); ++i) {
        dungeonByID.Add(dungeons[i]->DungeonID, i);
        // Stores the dungeon's position, not the zone's, so a zone id leads straight to the
        // dungeon that contains it.
        for (const Zone& zone : dungeons[i]->Zones) dungeonByZoneID.Add(zone.ZoneID, i);
    }
    for (std::size_t i = 0; i < trinkets.size(); ++i) trinketByID.Add(trinkets[i]->TrinketID, i);
    for (std::size_t i = 0; i < lootGroups.size(); ++i) lootGroupByID.Add(lootGroups[i]->LootGroupID, i);
    // The index is keyed by number, so the enum is cast here and a lookup has to cast the same
    // way.
    for (std::size_t i = 0; i < potions.size(); ++i) potionByType.Add(static_cast<int>(potions[i]->PotionType), i);
    for (std::size_t i = 0; i < levelUps.size(); ++i) levelUpByLevel.Add(levelUps[i]->Level, i);
}

}  // namespace delvyn
