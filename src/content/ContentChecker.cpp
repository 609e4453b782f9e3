/*
 * Checks a game content document record by record and collects its findings as pairs of JSON path
 * and message, carrying on past the first one. Check reads the document, sends it through a
 * CheckRun and drops findings that lie inside records which already failed to read; CheckText
 * parses raw text and hands it on to Check. Inside a run the picture pass gathers the sprite keys
 * that cards, zones and trinkets are later held against, so it has to come before them. The armory
 * and bestiary checks stand apart from that run: they compare a map's tiles with the loot or the
 * enemy cards in both directions.
 */
#include "content/ContentChecker.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "content/BonfireCard.h"
#include "content/ContentVersion.h"
#include "content/DefeatQuest.h"
#include "content/EnemyCard.h"
#include "content/PotionUseQuest.h"
#include "content/ResistTrinket.h"
#include "content/TreasureCard.h"
#include "content/UpgradeQuest.h"
#include "content/WeaponTypeQuest.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

std::string Quote(const std::string& text) { return "\"" + text + "\""; }
std::string Num(int value) { return std::to_string(value); }
// std::to_string writes a float with six decimals, so the padding is cut for the messages:
// 0.250000 becomes 0.25, and 3.000000 becomes "3." and then 3. A chance smaller than the sixth
// decimal is printed as 0.
std::string Num(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    // The loop above stops at the decimal point, so the zeros of a whole number such as 100
    // survive and just the point is left to remove.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
// Builds the path of a list element, such as "$.cards[2]". RecordPrefix relies on this shape, with
// the index in the first pair of brackets.
std::string At(std::string_view list, std::size_t index) {
    return "$." + std::string(list) + "[" + std::to_string(index) + "]";
}
// "$.cards[2]" of "$.cards[2].Health"; the whole path when it names no list element.
std::string RecordPrefix(const std::string& path) {
    // The first bracket is the one that counts: "$.lootGroups[1].LootGroupItems[0].Weight" gives
    // "$.lootGroups[1]", the outer record and not the item inside it.
    std::size_t close = path.find(']');
    return close == std::string::npos ? path : path.substr(0, close + 1);
}

// An enum read from a document may hold a number that has no enumerator. The test takes the values
// to run from 0 to `last` without gaps, so a new enumerator added after `last` is refused until
// the callers here name it instead.
template <class E>
bool InRange(E value, E last) {
    int raw = static_cast<int>(value);
    return raw >= 0 && raw <= static_cast<int>(last);
}

// One run of the checks over one document.
class CheckRun {
public:
    // The document, the options and the output list are kept as references and must outlive the
    // run. Just the picture names are copied, into a set for quick lookup.
    CheckRun(const ContentDocument& document, const std::vector<Sprite>& builtIn, const ContentChecker::Options& opts,
             std::vector<ContentProblem>& out)
        : c(document), options(opts), problems(out) {
        for (const Sprite& sprite : builtIn) pictureNames.insert(sprite.name);
    }

    // CheckPictures must stay ahead of CheckCards, CheckDungeons and CheckTrinkets: it fills
    // spriteKeys, and with that set empty each sprite key they look up would be reported as
    // undefined. Otherwise the order decides the order of the printed problems.
    void All() {
        CheckVersion();
        CheckPictures();
        CheckStatuses();
        CheckLoot();
        CheckLootGroups();
        CheckCards();
        CheckDecks();
        CheckDungeons();
        CheckTrinkets();
        CheckPotions();
        CheckLevels();
        CheckQuests();
        CheckGifts();
    }

private:
    void Add(std::string path, std::string message) { problems.push_back({std::move(path), std::move(message)}); }

    // Ids must be unique within their kind; `nonZero` kinds also refuse 0 and below.
    template <class T, class Id>
    void UniqueIds(const RecordList<T>& list, std::string_view key, std::string_view field, Id id, bool nonZero) {
        // Maps an id to the first position that used it. emplace leaves an existing entry alone,
        // so with ids 5, 7, 5, 5 both the third and the fourth record are reported as clashing
        // with the first.
        std::unordered_map<int, std::size_t> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            int value = id(*list[i]);
            std::string path = At(key, i) + "." + std::string(field);
            // A refused id is still entered in `seen`, so a second record with id 0 gets two
            // problems: not allowed, and already used.
            if (nonZero && value <= 0) Add(path, "id " + Num(value) + " is not allowed: ids start at 1");
            auto [it, fresh] = seen.emplace(value, i);
            if (!fresh) Add(path, "id " + Num(value) + " is already used by " + At(key, it->second));
        }
    }

    // Looks the key up in spriteKeys, so it gives a true answer only after CheckPictures. An empty
    // key gets its own message, because here the picture is required.
    void SpriteKey(const std::string& path, const std::string& key) {
        if (key.empty()) Add(path, "empty sprite key");
        else if (!spriteKeys.count(key)) Add(path, "sprite key " + Quote(key) + " is not defined by any picture record");
    }
    // For fields where an empty key means that no picture is wanted; a key that is filled in must
    // still be defined.
    void OptionalSpriteKey(const std::string& path, const std::string& key) {
        if (!key.empty()) SpriteKey(path, key);
    }
    // An id of 0 or below stands for "no status" and passes. This is why CheckStatuses refuses
    // such ids on the status records themselves: nothing could refer to them.
    void StatusRef(const std::string& path, int id) {
        if (id > 0 && !c.statusByID.Find(id)) Add(path, "status " + Num(id) + " does not exist");
    }

    // ------------------------------------------------------------ version
    void CheckVersion() {
        if (!c.versionNumbers) return;  // already a reading problem
        // When the application version itself cannot be parsed there is nothing to compare with,
        // and the check is skipped without a problem.
        std::optional<ContentVersion> app = ContentVersion::Parse(options.appVersion);
        if (app && !ContentVersion::IsAccepted(*c.versionNumbers, *app)) {
            Add("$.version.VersionNum", "content version " + Quote(c.version.VersionNum) +
                                            " is refused by application version " + options.appVersion);
        }
    }

    // ------------------------------------------------------------ pictures and sprite keys
    void Picture(std::string_view list, std::size_t i, std::string_view keyField, const std::string& key,
                 std::string_view pathField, const std::string& path) {
        // Makes two independent tests on one record: its key must be new and not empty, and its
        // file must be a built-in picture. A record can fail both, and the two problems carry the
        // paths of different fields.
        std::string keyPath = At(list, i) + "." + std::string(keyField);
        if (key.empty()) {
            Add(keyPath, "empty sprite key");
        } else {
            // The owner map keeps the path of the first record with the key, which the message
            // about a later one quotes. It spans all the picture lists, so a loot key that repeats
            // a card image key is caught too.
            auto [it, fresh] = spriteKeyOwner.emplace(key, keyPath);
            if (!fresh) Add(keyPath, "sprite key " + Quote(key) + " is already used by " + it->second);
            // The key is recorded even if its picture turns out to be unknown below. Cards that
            // use it are then not reported as well, and the one cause gives one problem.
            spriteKeys.insert(key);
        }
        // Only the file name is compared, whatever folder the document gives: "cards/goblin.png"
        // is looked up as "goblin.png". A path without a slash is used whole.
        std::size_t slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!pictureNames.count(name)) {
            Add(At(list, i) + "." + std::string(pathField),
                "picture " + Quote(name) + " is not a built-in picture (assets/art/manifest.json)");
        }
    }

    // `key` and `path` pick the two strings out of a record, since each record type names those
    // fields differently. `name`, `keyField` and `pathField` only serve to build the JSON paths.
    template <class T, class Key, class Path>
    void PictureList(const RecordList<T>& list, std::string_view name, std::string_view keyField, Key key,
                     std::string_view pathField, Path path) {
        for (std::size_t i = 0; i < list.size(); ++i) Picture(name, i, keyField, key(*list[i]), pathField, path(*list[i]));
    }

    // In the order the sprite map is built, so a repeated key is reported where the map drops it.
    void CheckPictures() {
        // The field names passed as text must match the members that the lambdas read; the
        // compiler cannot check this, and a mismatch would send the reader of a problem to the
        // wrong field.
        PictureList(
            c.cardBases, "cardBases", "CardBaseKey", [](const CardBase& r) { return r.CardBaseKey; }, "CardBaseImage",
            [](const CardBase& r) { return r.CardBaseImage; });
        PictureList(
            c.cardBacks, "cardBacks", "CardBackKey", [](const CardBack& r) { return r.CardBackKey; }, "CardBackImage",
            [](const CardBack& r) { return r.CardBackImage; });
        PictureList(
            c.cardImages, "cardImages", "CardImageKey", [](const CardImage& r) { return r.CardImageKey; },
            "CardImageImage", [](const CardImage& r) { return r.CardImageImage; });
        PictureList(
            c.backgrounds, "backgrounds", "BackgroundKey", [](const Background& r) { return r.BackgroundKey; },
            "BackgroundImage", [](const Background& r) { return r.BackgroundImage; });
        PictureList(
            c.cardInserts, "cardInserts", "CardInsertKey", [](const CardInsert& r) { return r.CardInsertKey; },
            "CardInsertImage", [](const CardInsert& r) { return r.CardInsertImage; });
        PictureList(
            c.cardInsertBackgrounds, "cardInsertBackgrounds", "CardInsertBackgroundKey",
            [](const CardInsertBackground& r) { return r.CardInsertBackgroundKey; }, "CardInsertBackgroundImage",
            [](const CardInsertBackground& r) { return r.CardInsertBackgroundImage; });
        PictureList(
            c.trinketBags, "trinketBags", "TrinketBagImageKey",
            [](const TrinketBagImage& r) { return r.TrinketBagImageKey; }, "TrinketBagImageUrl",
            [](const TrinketBagImage& r) { return r.TrinketBagImageUrl; });
        // Loot and trinkets carry their in-game pictures in their own records, so they define
        // sprite keys just as the picture lists do. Their other fields are left to CheckLoot and
        // CheckTrinkets.
        PictureList(
            c.loot, "loot", "InGameImageKey", [](const Loot& r) { return r.InGameImageKey; }, "InGameImage",
            [](const Loot& r) { return r.InGameImage; });
        PictureList(
            c.trinkets, "trinkets", "InGameImageKey", [](const Trinket& r) { return r.InGameImageKey; }, "InGameImage",
            [](const Trinket& r) { return r.InGameImage; });

        // Picture ids only have to be unique within their list. The last argument is false, so 0
        // and negative numbers pass; the other records refer to pictures by sprite key, not by
        // these ids.
        UniqueIds(
            c.cardBases, "cardBases", "CardBaseID", [](const CardBase& r) { return r.CardBaseID; }, false);
        UniqueIds(
            c.cardBacks, "cardBacks", "CardBackID", [](const CardBack& r) { return r.CardBackID; }, false);
        UniqueIds(
            c.cardImages, "cardImages", "CardImageID", [](const CardImage& r) { return r.CardImageID; }, false);
        UniqueIds(
            c.backgrounds, "backgrounds", "BackgroundID", [](const Background& r) { return r.BackgroundID; }, false);
        UniqueIds(
            c.cardInserts, "cardInserts", "CardInsertID", [](const CardInsert& r) { return r.CardInsertID; }, false);
        UniqueIds(
            c.cardInsertBackgrounds, "cardInsertBackgrounds", "CardInsertBackgroundID",
            [](const CardInsertBackground& r) { return r.CardInsertBackgroundID; }, false);
        UniqueIds(
            c.trinketBags, "trinketBags", "TrinketBagImageID",
            [](const TrinketBagImage& r) { return r.TrinketBagImageID; }, false);
    }

    // ------------------------------------------------------------ statuses
    void CheckStatuses() {
        // Status ids start at 1 because a StatusID of 0 on loot or an enemy means that it inflicts
        // nothing.
        UniqueIds(
            c.statuses, "statuses", "StatusID", [](const Status& s) { return s.StatusID; }, true);
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            const Status& s = *c.statuses[i];
            std::string at = At("statuses", i);
            // Bleed is the last status type, so a number past it, or a negative one, is reported
            // here.
            if (!InRange(s.StatusType, StatusType::Bleed)) {
                Add(at + ".StatusType", "status type " + Num(static_cast<int>(s.StatusType)) + " has no effect");
            }
            if (s.Level < 1 || s.Level > 3) Add(at + ".Level", "level " + Num(s.Level) + " is not 1, 2 or 3");
            if (s.Duration < 1) Add(at + ".Duration", "duration " + Num(s.Duration) + " is below 1");
            // Only the lower end is tested: 0 and negative chances are reported, and no upper
            // limit is set.
            if (s.StatusChance <= 0.0f) Add(at + ".StatusChance", "chance " + Num(s.StatusChance) + " never inflicts");
        }
    }

    // ------------------------------------------------------------ loot
    void CheckLoot() {
        // CheckLootGroups treats loot id 0 as missing, so loot records may not use it.
        UniqueIds(
            c.loot, "loot", "LootID", [](const Loot& l) { return l.LootID; }, true);
        for (std::size_t i = 0; i < c.loot.size(); ++i) {
            const Loot& l = *c.loot[i];
            std::string at = At("loot", i);
            // Compared with the two allowed types instead of through InRange, because LootType
            // also has Trinket, which is a valid value elsewhere but not for a loot record.
            if (l.LootType != LootType::Weapon && l.LootType != LootType::Armor) {
                Add(at + ".LootType",
                    "loot type " + Num(static_cast<int>(l.LootType)) + " is neither Weapon (0) nor Armor (1)");
            }
            if (!InRange(l.Rarity, Rarity::Mythic))
                Add(at + ".Rarity", "rarity " + Num(static_cast<int>(l.Rarity)) + " does not exist");
            // This is tested on armour as well, so an armour record needs a weapon type within the
            // range too.
            if (!InRange(l.WeaponType, WeaponType::Staff)) {
                Add(at + ".WeaponType", "weapon type " + Num(static_cast<int>(l.WeaponType)) + " does not exist");
            }
            StatusRef(at + ".StatusID", l.StatusID);
        }
        // Ids 1 and 2 are fixed as the starting weapon and armour. Renumbering those loot records
        // in the content breaks this rule even when the ids stay unique.
        StartingGear(1, LootType::Weapon, "weapon");
        StartingGear(2, LootType::Armor, "armour");
        // Weapons are compared by Damage and armours by Health, each among their own kind, so a
        // weapon's id is never weighed against an armour's.
        GrowingStrength(LootType::Weapon, "Damage", [](const Loot& l) { return l.Damage; });
        GrowingStrength(LootType::Armor, "Health", [](const Loot& l) { return l.Health; });
    }

    void StartingGear(int id, LootType type, const std::string& what) {
        // Find gives a position in c.loot, not the record. A missing record is reported on the
        // whole list, since there is no element to point at, and one of the wrong type on that
        // element's LootType.
        std::optional<std::size_t> found = c.lootByID.Find(id);
        if (!found) Add("$.loot", "loot " + Num(id) + " (the starting " + what + ") does not exist");
        else if (c.loot[*found]->LootType != type)
            Add(At("loot", *found) + ".LootType", "loot " + Num(id) + " must be the starting " + what);
    }

    // Equipping a lower id asks "are you sure": a higher id must never be weaker.
    template <class Strength>
    void GrowingStrength(LootType type, std::string_view field, Strength strength) {
        // Sorted by id, so the order of the records in the document has no effect. Of two records
        // with the same id the first is kept; UniqueIds has already reported the other.
        std::map<int, std::size_t> byID;
        for (std::size_t i = 0; i < c.loot.size(); ++i) {
            if (c.loot[i]->LootType == type) byID.emplace(c.loot[i]->LootID, i);
        }
        // Each item is compared with the strongest one so far, not with its neighbour. With
        // damages 10, 20, 15, 18 in id order, both 15 and 18 are reported against 20; a neighbour
        // test would let 18 pass because it beats 15.
        const Loot* strongest = nullptr;
        for (const auto& [id, i] : byID) {
            const Loot& l = *c.loot[i];
            if (strongest && strength(l) < strength(*strongest)) {
                Add(At("loot", i) + "." + std::string(field),
                    "loot " + Num(id) + " (" + std::string(field) + " " + Num(strength(l)) + ") is weaker than loot " +
                        Num(strongest->LootID) + " (" + Num(strength(*strongest)) + ") although its id is higher");
            }
            // An equal item takes over as the strongest, so a message names the nearest of several
            // equals. A weaker item never does, which keeps the bar from dropping after a problem.
            if (!strongest || strength(l) >= strength(*strongest)) strongest = &l;
        }
    }

    // ------------------------------------------------------------ loot groups
    void CheckLootGroups() {
        UniqueIds(
            c.lootGroups, "lootGroups", "LootGroupID", [](const LootGroup& g) { return g.LootGroupID; }, false);
        for (std::size_t i = 0; i < c.lootGroups.size(); ++i) {
            const LootGroup& g = *c.lootGroups[i];
            std::string at = At("lootGroups", i);
            // Becomes true once an item can be drawn at all. It stays false for an empty group
            // too, so that case needs no test of its own.
            bool weighted = false;
            for (std::size_t k = 0; k < g.LootGroupItems.size(); ++k) {
                const LootGroupItem& item = g.LootGroupItems[k];
                std::string itemAt = at + ".LootGroupItems[" + std::to_string(k) + "]";
                // Id 0 counts as missing here even if a loot record carries it.
                if (!c.lootByID.Find(item.LootID) || item.LootID == 0) {
                    Add(itemAt + ".LootID", "loot " + Num(item.LootID) + " does not exist");
                }
                // A weight of exactly 0 is allowed for an item as long as another item in the
                // group has a positive one. Weights 0 and -1 give two problems: the negative
                // weight, and a group with nothing to draw.
                if (item.Weight < 0.0f) Add(itemAt + ".Weight", "negative weight " + Num(item.Weight));
                if (item.Weight > 0.0f) weighted = true;
            }
            if (!weighted) Add(at + ".LootGroupItems", "no item with a positive weight");
        }
    }

    // ------------------------------------------------------------ cards
    void CheckCards() {
        // Card ids start at 1. DefeatQuest needs this, because an EnemyID of 0 or below there does
        // not name a card.
        UniqueIds(
            c.cards, "cards", "CardID", [](const EncounterCard& card) { return card.CardID; }, true);
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            const EncounterCard& card = *c.cards[i];
            std::string at = At("cards", i);
            if (!InRange(card.CardType, EncounterCardType::Nothing)) {
                Add(at + ".CardType", "card type " + Num(static_cast<int>(card.CardType)) + " does not exist");
            }
            // The main image is required, while the insert and its background may be left empty.
            SpriteKey(at + ".CardImageKey", card.CardImageKey);
            OptionalSpriteKey(at + ".CardInsertKey", card.CardInsertKey);
            OptionalSpriteKey(at + ".CardInsertBackgroundKey", card.CardInsertBackgroundKey);
            // The extra checks follow the class of the record, not its CardType number, because
            // the fields they read exist only in that class. A record of another class gets just
            // the checks above.
            if (const auto* enemy = dynamic_cast<const EnemyCard*>(&card)) CheckEnemy(*enemy, at);
            if (const auto* chest = dynamic_cast<const TreasureCard*>(&card)) CheckChest(*chest, at);
            if (const auto* rest = dynamic_cast<const BonfireCard*>(&card)) {
                if (rest->HealthRecover <= 0)
                    Add(at + ".HealthRecover", "a rest card that heals " + Num(rest->HealthRecover));
            }
        }
    }

    // Health must be above 0, while damage, armour and experience may be 0 and are only refused
    // below it. `at` is the card's path, to which the field name is added.
    void CheckEnemy(const EnemyCard& enemy, const std::string& at) {
        if (enemy.Health <= 0) Add(at + ".Health", "health " + Num(enemy.Health) + " is not above 0");
        if (enemy.Damage < 0) Add(at + ".Damage", "negative damage " + Num(enemy.Damage));
        if (enemy.Armor < 0) Add(at + ".Armor", "negative armour " + Num(enemy.Armor));
        if (enemy.ExperienceGiven < 0) Add(at + ".ExperienceGiven", "negative experience " + Num(enemy.ExperienceGiven));
        StatusRef(at + ".StatusID", enemy.StatusID);
    }

    void CheckChest(const TreasureCard& chest, const std::string& at) {
        // Equal ends are fine: 5..5 is a fixed amount, while 8..5 is reported.
        if (chest.CurrencyMin > chest.CurrencyMax) {
            Add(at + ".CurrencyMin",
                "coin range " + Num(chest.CurrencyMin) + ".." + Num(chest.CurrencyMax) + " is reversed");
        }
        // A negative maximum needs no test of its own: the minimum is then either negative as well
        // or above the maximum.
        if (chest.EquipmentMin < 0 || chest.EquipmentMin > chest.EquipmentMax) {
            Add(at + ".EquipmentMin",
                "gear draws " + Num(chest.EquipmentMin) + ".." + Num(chest.EquipmentMax) + " is not a range from 0 up");
        }
        // The loot group matters only if the chest can draw gear. With a chance of 0, or at most 0
        // draws, LootGroupID is not looked at and may name a group that does not exist.
        bool drawsGear = chest.EquipmentChance > 0.0f && chest.EquipmentMax > 0;
        if (drawsGear && !c.lootGroupByID.Find(chest.LootGroupID)) {
            Add(at + ".LootGroupID", "loot group " + Num(chest.LootGroupID) + " does not exist");
        }
    }

    // ------------------------------------------------------------ decks
    void CheckDecks() {
        // Deck ids may be 0. The path says deckID, with a small d, although the member is called
        // DeckID.
        UniqueIds(
            c.decks, "decks", "deckID", [](const Deck& d) { return d.DeckID; }, false);
        for (std::size_t i = 0; i < c.decks.size(); ++i) {
            const Deck& deck = *c.decks[i];
            std::string at = At("decks", i) + ".cardsListString";
            if (deck.CardsList.size() < 2)
                Add(at, "a deck needs at least two cards, this one has " + Num(static_cast<int>(deck.CardsList.size())));
            // Tells whether the deck has a known card other than a rest card. Cards that do not
            // exist leave it false, so a deck made up only of unknown ids gets this problem on top
            // of one for each card.
            bool playable = false;
            for (std::size_t k = 0; k < deck.CardsList.size(); ++k) {
                int id = deck.CardsList[k];
                std::string cardAt = at + "[" + std::to_string(k) + "]";
                std::optional<std::size_t> found = c.cardByID.Find(id);
                if (!found) {
                    Add(cardAt, "card " + Num(id) + " does not exist");
                    // Without a position there is no card whose type could be read, so the
                    // remaining tests are skipped for this entry.
                    continue;
                }
                EncounterCardType type = c.cards[*found]->CardType;
                // The allowed types are listed one by one, so a card type that exists but does not
                // belong in a deck is reported as well as an unknown number.
                if (type != EncounterCardType::Enemy && type != EncounterCardType::Treasure &&
                    type != EncounterCardType::Bonfire) {
                    Add(cardAt, "card " + Num(id) + " is of type " + Num(static_cast<int>(type)) +
                                    "; decks hold only enemy, treasure and rest cards");
                }
                // A card of a forbidden type also counts as playable here. It has its own problem
                // already, and the deck is not reported a second time for it.
                if (type != EncounterCardType::Bonfire) playable = true;
            }
            // An empty deck is left out because the size test above has already reported it.
            if (!deck.CardsList.empty() && !playable) Add(at, "a deck needs a card that is not a rest card");
        }
    }

    // ------------------------------------------------------------ dungeons and zones
    void CheckDungeons() {
        UniqueIds(
            c.dungeons, "dungeons", "DungeonID", [](const Dungeon& d) { return d.DungeonID; }, false);
        // Declared outside the loop because zone ids must be unique across all dungeons:
        // NextZoneID and ZoneRequired look a zone up by id alone, without naming its dungeon.
        std::unordered_map<int, std::string> zoneOwner;
        for (std::size_t i = 0; i < c.dungeons.size(); ++i) {
            const Dungeon& dungeon = *c.dungeons[i];
            std::string at = At("dungeons", i);
            if (dungeon.Zones.empty()) Add(at + ".Zones", "a dungeon without zones");
            // Set when UnlockZone matches a zone of this same dungeon; a zone of another dungeon
            // does not count. A dungeon without zones therefore gets two problems, one for Zones
            // and one for UnlockZone.
            bool unlockInside = false;
            for (std::size_t k = 0; k < dungeon.Zones.size(); ++k) {
                const Zone& zone = dungeon.Zones[k];
                std::string zoneAt = at + ".Zones[" + std::to_string(k) + "]";
                auto [it, fresh] = zoneOwner.emplace(zone.ZoneID, zoneAt);
                if (!fresh) Add(zoneAt + ".ZoneID", "id " + Num(zone.ZoneID) + " is already used by " + it->second);
                if (zone.ZoneID == dungeon.UnlockZone) unlockInside = true;
                ZoneRefs(zone, zoneAt);
            }
            if (!unlockInside)
                Add(at + ".UnlockZone", "zone " + Num(dungeon.UnlockZone) + " is not a zone of this dungeon");
            // 0 means that no zone has to be cleared first. Another number may point into any
            // dungeon.
            if (dungeon.ZoneRequired != 0 && !c.zoneByID.Find(dungeon.ZoneRequired)) {
                Add(at + ".ZoneRequired", "zone " + Num(dungeon.ZoneRequired) + " does not exist");
            }
            // A dungeon with no SongList passes. One that is present must be readable by
            // GetSongsList.
            if (dungeon.SongList && !dungeon.GetSongsList()) Add(at + ".SongList", "not a JSON array of track names");
        }
    }

    void ZoneRefs(const Zone& zone, const std::string& at) {
        if (!c.deckByID.Find(zone.DeckID)) Add(at + ".DeckID", "deck " + Num(zone.DeckID) + " does not exist");
        // Unlike ZoneRequired, 0 has no special meaning here. The chain ends with a zone whose
        // NextZoneID is its own id, so the lookup succeeds for the last zone too.
        if (!c.zoneByID.Find(zone.NextZoneID)) {
            Add(at + ".NextZoneID", "zone " + Num(zone.NextZoneID) + " does not exist (a last zone names itself)");
        }
        SpriteKey(at + ".BackgroundKey", zone.BackgroundKey);
        if (!InRange(zone.ZoneType, ZoneType::Boss))
            Add(at + ".ZoneType", "zone type " + Num(static_cast<int>(zone.ZoneType)) + " does not exist");
    }

    // ------------------------------------------------------------ trinkets
    void CheckTrinkets() {
        UniqueIds(
            c.trinkets, "trinkets", "TrinketID", [](const Trinket& t) { return t.TrinketID; }, false);
        // Looks for a trinket of type None over the whole list. It is reported after the loop,
        // against the list, because no single record is at fault.
        bool plain = false;
        for (std::size_t i = 0; i < c.trinkets.size(); ++i) {
            const Trinket& t = *c.trinkets[i];
            std::string at = At("trinkets", i);
            if (!InRange(t.TrinketType, TrinketType::Crit)) {
                Add(at + ".TrinketType", "trinket type " + Num(static_cast<int>(t.TrinketType)) + " does not exist");
            }
            if (t.TrinketType == TrinketType::None) plain = true;
            // These two keys refer to pictures defined elsewhere and may be empty. The trinket's
            // own InGameImageKey was handled in CheckPictures.
            OptionalSpriteKey(at + ".TrinketBagKey", t.TrinketBagKey);
            OptionalSpriteKey(at + ".LockedBagKey", t.LockedBagKey);
            if (const auto* resist = dynamic_cast<const ResistTrinket*>(&t)) {
                if (!InRange(resist->StatusResist, StatusType::Bleed)) {
                    Add(at + ".StatusResist",
                        "status type " + Num(static_cast<int>(resist->StatusResist)) + " does not exist");
                }
            }
        }
        if (!plain) Add("$.trinkets", "no trinket of type None (0): a player without a trinket needs one to wear");
    }

    // ------------------------------------------------------------ potions
    void CheckPotions() {
        UniqueIds(
            c.potions, "potions", "PotionID", [](const Potion& p) { return p.PotionID; }, false);
        // Maps a potion type to the first record of that type. Together with the loop below it
        // enforces exactly one potion for each type from 0 to Fortune.
        std::map<int, std::size_t> byType;
        for (std::size_t i = 0; i < c.potions.size(); ++i) {
            const Potion& p = *c.potions[i];
            std::string at = At("potions", i);
            if (!InRange(p.PotionType, PotionType::Fortune)) {
                Add(at + ".PotionType", "potion type " + Num(static_cast<int>(p.PotionType)) + " does not exist");
                // An unknown type must stay out of byType; otherwise two records with the same bad
                // number would also be reported as duplicates.
                continue;
            }
            auto [it, fresh] = byType.emplace(static_cast<int>(p.PotionType), i);
            if (!fresh)
                Add(at + ".PotionType", "a second potion of type " + Num(static_cast<int>(p.PotionType)) +
                                            " (first: " + At("potions", it->second) + ")");
        }
        // Counts through the raw numbers, which works as long as the PotionType values have no
        // gaps. A type added after Fortune needs this limit changed, as well as the InRange calls.
        for (int type = 0; type <= static_cast<int>(PotionType::Fortune); ++type) {
            if (!byType.count(type)) Add("$.potions", "no potion of type " + Num(type));
        }
    }

    // ------------------------------------------------------------ level table
    void CheckLevels() {
        UniqueIds(
            c.levelUps, "levelups", "LevelUpID", [](const LevelUp& l) { return l.LevelUpID; }, false);
        // Maps a level to its first record. Levels outside the range are entered too, which does
        // no harm: the gap search below only asks for 1 to maxLevel.
        std::map<int, std::size_t> byLevel;
        for (std::size_t i = 0; i < c.levelUps.size(); ++i) {
            const LevelUp& l = *c.levelUps[i];
            std::string at = At("levelups", i);
            if (l.Level < 1 || l.Level > options.maxLevel) {
                Add(at + ".Level", "level " + Num(l.Level) + " is outside 1.." + Num(options.maxLevel));
            }
            auto [it, fresh] = byLevel.emplace(l.Level, i);
            if (!fresh) Add(at + ".Level", "level " + Num(l.Level) + " is already in " + At("levelups", it->second));
            if (l.ExperienceRequired <= 0)
                Add(at + ".ExperienceRequired", "experience " + Num(l.ExperienceRequired) + " is not above 0");
        }
        // Gaps are reported as ranges: "no record for levels 4..100".
        for (int level = 1; level <= options.maxLevel; ++level) {
            // With a maximum of 100 and records for 1 to 3 and 7, the search stops at 4, stretches
            // to 6 and reports "4..6", then goes on at 7 and reports "8..100".
            if (byLevel.count(level)) continue;
            int last = level;
            while (last < options.maxLevel && !byLevel.count(last + 1)) ++last;
            Add("$.levelups", level == last ? "no record for level " + Num(level)
                                            : "no record for levels " + Num(level) + ".." + Num(last));
            // Jumps to the end of the gap, and the loop's ++level then moves past it. Without
            // this, 4..6 would be followed by 5..6 and 6.
            level = last;
        }
    }

    // ------------------------------------------------------------ quests
    void CheckQuests() {
        UniqueIds(
            c.quests, "quests", "QuestID", [](const Quest& q) { return q.QuestID; }, true);
        for (std::size_t i = 0; i < c.quests.size(); ++i) CheckQuest(*c.quests[i], At("quests", i));
        // The bands share their numbers with QuestDifficulty, from 0 to Insane, so a band can be
        // compared directly with a quest's difficulty.
        for (int band = 0; band <= static_cast<int>(QuestDifficulty::Insane); ++band) {
            int eligible = 0;
            for (const auto& q : c.quests) eligible += DrawableByNewPlayer(*q, band) ? 1 : 0;
            // The pool has to be large enough in each band separately. An easy quest counts for
            // the harder bands too, so the lowest band, which can use only difficulty 0, is the
            // first to run short.
            if (eligible < options.minQuestsPerBand) {
                Add("$.quests", "players of " + BandLevels(band) + " can draw " + Num(eligible) + " quests; at least " +
                                    Num(options.minQuestsPerBand) + " are needed");
            }
        }
    }

    void CheckQuest(const Quest& q, const std::string& at) {
        // The second test is an else because both of its types lie inside the range: a quest gets
        // one problem about its type at most.
        if (!InRange(q.QuestType, QuestType::FleeWith)) {
            Add(at + ".QuestType", "quest type " + Num(static_cast<int>(q.QuestType)) + " does not exist");
        } else if (q.QuestType == QuestType::WeaponType || q.QuestType == QuestType::FleeWith) {
            Add(at + ".QuestType", "quest type " + Num(static_cast<int>(q.QuestType)) + " is never advanced by the game");
        }
        if (q.Goal <= 0) Add(at + ".Goal", "goal " + Num(q.Goal) + " is not above 0");
        if (q.Amount <= 0) Add(at + ".Amount", "reward " + Num(q.Amount) + " is not above 0");
        if (!InRange(q.RewardType, QuestRewardType::Potions)) {
            Add(at + ".RewardType", "reward type " + Num(static_cast<int>(q.RewardType)) + " does not exist");
        }
        // The potion type is read only when the reward is potions; for other rewards it may hold
        // any number.
        if (q.RewardType == QuestRewardType::Potions && !InRange(q.RewardPotionType, PotionType::Fortune)) {
            Add(at + ".RewardPotionType", "potion type " + Num(static_cast<int>(q.RewardPotionType)) + " does not exist");
        }
        if (!InRange(q.Difficulty, QuestDifficulty::Insane)) {
            Add(at + ".Difficulty", "difficulty " + Num(static_cast<int>(q.Difficulty)) + " does not exist");
        }
        // An EnemyID of 0 or below passes, as it asks for no particular enemy. Above 0 the card
        // must exist and be an enemy; `!found` comes first in the test so that an empty result is
        // not dereferenced.
        if (const auto* defeat = dynamic_cast<const DefeatQuest*>(&q)) {
            std::optional<std::size_t> found = c.cardByID.Find(defeat->EnemyID);
            if (defeat->EnemyID > 0 && (!found || c.cards[*found]->CardType != EncounterCardType::Enemy)) {
                Add(at + ".EnemyID", "enemy card " + Num(defeat->EnemyID) + " does not exist");
            }
        }
        if (const auto* potion = dynamic_cast<const PotionUseQuest*>(&q)) {
            if (!InRange(potion->PotionUseType, PotionType::Fortune)) {
                Add(at + ".PotionUseType",
                    "potion type " + Num(static_cast<int>(potion->PotionUseType)) + " does not exist");
            }
        }
        if (const auto* upgrade = dynamic_cast<const UpgradeQuest*>(&q)) {
            // Trinket is allowed as an upgrade type, although CheckLoot refuses it on loot
            // records.
            if (!InRange(upgrade->UpgradeType, LootType::Trinket)) {
                Add(at + ".UpgradeType", "loot type " + Num(static_cast<int>(upgrade->UpgradeType)) + " does not exist");
            }
        }
    }

    // Quests are drawn by level band: level / 15, the last band open-ended.
    static std::string BandLevels(int band) {
        // Band 0 starts at level 1 because there is no level 0, which gives 1-14; band 1 is 15-29
        // and band 2 is 30-44. The last band has no upper end to print.
        int first = band == 0 ? 1 : band * 15;
        if (band == static_cast<int>(QuestDifficulty::Insane)) return "levels " + Num(first) + " and up";
        return "levels " + Num(first) + "-" + Num(band * 15 + 14);
    }

    // Whether a player of the band who has seen no enemy yet may be handed the quest.
    static bool DrawableByNewPlayer(const Quest& q, int band) {
        // A quest may be handed out in its own band and in higher ones: difficulty 1 is refused
        // for band 0 and accepted for bands 1 and 2. A negative difficulty would pass the first
        // comparison, hence the second.
        if (static_cast<int>(q.Difficulty) > band || static_cast<int>(q.Difficulty) < 0) return false;
        // WeaponType and FleeWith are left out because the game never advances them, and UsePotion
        // quests do not count for a new player either.
        if (q.QuestType == QuestType::UsePotion || q.QuestType == QuestType::WeaponType ||
            q.QuestType == QuestType::FleeWith) {
            return false;
        }
        if (!InRange(q.QuestType, QuestType::FleeWith)) return false;
        const auto* defeat = dynamic_cast<const DefeatQuest*>(&q);
        // A quest against one particular enemy is out of reach for a player who has not met it, so
        // only defeat quests without a named enemy count.
        return !defeat || defeat->EnemyID <= 0;
    }

    // ------------------------------------------------------------ gifts
    void CheckGifts() {
        // Gifts are stored directly in their list, not behind pointers as the other records are,
        // so UniqueIds, which dereferences each element, cannot be used and its duplicate test is
        // repeated here.
        std::unordered_map<int, std::size_t> ids;
        std::unordered_map<std::string, std::size_t> names;
        for (std::size_t i = 0; i < c.gifts.size(); ++i) {
            const Gift& g = c.gifts[i];
            std::string at = At("gifts", i);
            auto [idIt, idFresh] = ids.emplace(g.GiftID, i);
            if (!idFresh) Add(at + ".GiftID", "id " + Num(g.GiftID) + " is already used by " + At("gifts", idIt->second));
            if (g.Name.empty()) {
                Add(at + ".Name", "a gift needs a name: claimed gifts are remembered by it");
            } else {
                // Names must be unique as well as ids, since a claimed gift is remembered by name
                // and two gifts with one name could not be told apart.
                auto [nameIt, nameFresh] = names.emplace(g.Name, i);
                if (!nameFresh)
                    Add(at + ".Name", "name " + Quote(g.Name) + " is already used by " + At("gifts", nameIt->second));
            }
            // An empty Players text is accepted. Anything else must parse as a whole array of
            // numbers.
            if (!g.Players.empty() && !ParseIntArray(g.Players)) Add(at + ".Players", "not a JSON array of player ids");
            if (g.Gems < 0) Add(at + ".Gems", "negative gems " + Num(g.Gems));
            if (g.Coins < 0) Add(at + ".Coins", "negative coins " + Num(g.Coins));
        }
    }

    const ContentDocument& c;
    const ContentChecker::Options& options;
    std::vector<ContentProblem>& problems;
    // File names without folders, which is why Picture cuts the folder off before looking one up.
    std::unordered_set<std::string> pictureNames;
    std::unordered_set<std::string> spriteKeys;
    // Sprite key to the path of the field that defined it first, used to name the earlier record
    // when a key is repeated.
    std::unordered_map<std::string, std::string> spriteKeyOwner;
};

}  // namespace

// Both arguments are taken by value and moved into the members, so the checker owns its picture
// set and options and does not depend on the caller's copies.
ContentChecker::ContentChecker(std::vector<Sprite> builtInPictures, Options checkOptions)
    : pictures(std::move(builtInPictures)), options(std::move(checkOptions)) {}

ContentChecker::ContentChecker(std::vector<Sprite> builtInPictures)
    : ContentChecker(std::move(builtInPictures), Options{}) {}

// The result lists reading problems first, then the findings of CheckRecords that do not follow
// from them.
std::vector<ContentProblem> ContentChecker::Check(const Json& document) const {
    std::vector<ContentProblem> problems;
    // Read adds its own problems to the list. If it returns no document there are no records to
    // check, and those problems are the whole answer.
    std::shared_ptr<ContentDocument> content = ContentDocument::Read(document, problems);
    if (!content) return problems;
    // A record that did not read is only partly filled: what else looks wrong in it follows from
    // the reading problem already reported.
    std::vector<std::string> unread;
    unread.reserve(problems.size());
    // Widened from the field to its record: a bad "$.cards[2].Health" silences further findings
    // anywhere in "$.cards[2]". The prefixes are collected before the loop below adds to
    // `problems`, so a record finding can never silence another one.
    for (const ContentProblem& problem : problems) unread.push_back(RecordPrefix(problem.path));
    for (ContentProblem& problem : CheckRecords(*content)) {
        // Only the path decides. A finding in another record that refers to the unread one has a
        // different path and is kept.
        bool follows = std::any_of(unread.begin(), unread.end(), [&](const std::string& prefix) {
            return problem.path.compare(0, prefix.size(), prefix) == 0 &&
                   (problem.path.size() == prefix.size() || problem.path[prefix.size()] == '.' ||
                    problem.path[prefix.size()] == '[');
        });
        if (!follows) problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<ContentProblem> ContentChecker::CheckText(std::string_view text) const {
    std::optional<Json> parsed = ParseJson(text);
    // There is no structure to point into yet, so the problem is placed at the root, "$".
    if (!parsed) return {ContentProblem{"$", "not well-formed JSON"}};
    return Check(*parsed);
}

// Works on a document that has already been read and does no filtering, so findings in partly
// filled records are included; Check removes those. Each call builds a new CheckRun, and no sprite
// keys carry over from one document to the next.
std::vector<ContentProblem> ContentChecker::CheckRecords(const ContentDocument& content) const {
    std::vector<ContentProblem> problems;
    CheckRun(content, pictures, options, problems).All();
    return problems;
}

// Goes over the map first, to see that its tiles show real gear once each, then over the loot, to
// see that no weapon or armour was left out. The paths refer to the map, not to the content
// document.
std::vector<ContentProblem> ContentChecker::CheckArmory(const ArmoryMap& map, const ContentDocument& content) const {
    std::vector<ContentProblem> problems;
    // Loot id to the path of its first valid tile. It serves both to find duplicates and, after
    // the loop, to find loot without a tile.
    std::unordered_map<int, std::string> tileOf;
    const std::vector<ArmorySection>& sections = map.Sections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string at = "$.sections[" + std::to_string(i) + "]";
        // A section with an unknown dungeon still has its tiles checked; skipping them would make
        // their loot look as if it had no tile.
        if (!content.dungeonByID.Find(sections[i].DungeonID)) {
            problems.push_back(
                {at + ".DungeonID", "dungeon " + std::to_string(sections[i].DungeonID) + " does not exist"});
        }
        for (std::size_t j = 0; j < sections[i].LootIDs.size(); ++j) {
            const int id = sections[i].LootIDs[j];
            const std::string tile = at + ".LootIDs[" + std::to_string(j) + "]";
            std::optional<std::size_t> position = content.lootByID.Find(id);
            if (!position) {
                problems.push_back({tile, "loot " + std::to_string(id) + " does not exist"});
                continue;
            }
            if (content.loot[*position]->LootType == LootType::Trinket) {
                problems.push_back({tile, "loot " + std::to_string(id) + " is not a weapon or an armour"});
                // Both early exits leave the id out of tileOf, so a wrong tile repeated later gets
                // the same message again and not one about a duplicate.
                continue;
            }
            auto [earlier, added] = tileOf.emplace(id, tile);
            if (!added)
                problems.push_back({tile, "loot " + std::to_string(id) + " already has a tile at " + earlier->second});
        }
    }
    for (const auto& loot : content.loot) {
        // Trinkets are not expected in the armory, so they are skipped here just as a tile for one
        // is refused above.
        if (loot->LootType == LootType::Trinket || tileOf.count(loot->LootID)) continue;
        // A missing tile has no place in the map, so the problem sits at the root and names the
        // loot by id and name.
        problems.push_back({"$", "no tile shows " +
                                     std::string(loot->LootType == LootType::Weapon ? "weapon " : "armour ") +
                                     std::to_string(loot->LootID) + " (" + loot->Name + ")"});
    }
    return problems;
}

std::vector<ContentProblem> ContentChecker::CheckArmory(const Json& map, const Json& document) const {
    std::vector<ContentProblem> problems;
    std::optional<ArmoryMap> armory = ArmoryMap::Read(map, problems);
    // The document's reading problems go into a list of their own and are not returned, because
    // their paths belong to the other document; Check is what reports them. If only the document
    // fails to read, the result is therefore empty.
    std::vector<ContentProblem> documentProblems;
    std::shared_ptr<ContentDocument> content = ContentDocument::Read(document, documentProblems);
    if (!armory || !content) return problems;
    return CheckArmory(*armory, *content);
}

// Follows the same two passes as CheckArmory, with enemy cards in place of weapons and armours:
// tiles against cards first, then cards against tiles.
std::vector<ContentProblem> ContentChecker::CheckBestiary(const BestiaryMap& map, const ContentDocument& content) const {
    std::vector<ContentProblem> problems;
    std::unordered_map<int, std::string> tileOf;
    const std::vector<BestiarySection>& sections = map.Sections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string at = "$.sections[" + std::to_string(i) + "]";
        if (!content.dungeonByID.Find(sections[i].DungeonID)) {
            problems.push_back(
                {at + ".DungeonID", "dungeon " + std::to_string(sections[i].DungeonID) + " does not exist"});
        }
        for (std::size_t j = 0; j < sections[i].EnemyIDs.size(); ++j) {
            const int id = sections[i].EnemyIDs[j];
            const std::string tile = at + ".EnemyIDs[" + std::to_string(j) + "]";
            std::optional<std::size_t> position = content.cardByID.Find(id);
            if (!position) {
                problems.push_back({tile, "card " + std::to_string(id) + " does not exist"});
                continue;
            }
            // Goes by CardType and not by the record's class, and the second pass uses the same
            // test, so both agree on which cards need a tile.
            if (content.cards[*position]->CardType != EncounterCardType::Enemy) {
                problems.push_back({tile, "card " + std::to_string(id) + " is not an enemy"});
                continue;
            }
            auto [earlier, added] = tileOf.emplace(id, tile);
            if (!added)
                problems.push_back({tile, "enemy " + std::to_string(id) + " already has a tile at " + earlier->second});
        }
    }
    // Other cards, such as chests and rest cards, need no tile. An enemy that no deck uses still
    // does, since decks are not consulted.
    for (const auto& card : content.cards) {
        if (card->CardType != EncounterCardType::Enemy || tileOf.count(card->CardID)) continue;
        problems.push_back({"$", "no tile shows enemy " + std::to_string(card->CardID) + " (" + card->CardName + ")"});
    }
    return problems;
}

// Reads both inputs and passes them to the overload above. As with the armory, the returned paths
// refer to the map, and a document that cannot be read gives no message of its own here.
std::vector<ContentProblem> ContentChecker::CheckBestiary(const Json& map, const Json& document) const {
    std::vector<ContentProblem> problems;
    std::optional<BestiaryMap> bestiary = BestiaryMap::Read(map, problems);
    std::vector<ContentProblem> documentProblems;
    std::shared_ptr<ContentDocument> content = ContentDocument::Read(document, documentProblems);
    if (!bestiary || !content) return problems;
    return CheckBestiary(*bestiary, *content);
}

}  // namespace delvyn
