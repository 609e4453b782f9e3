/*
 * Turns an endless JSON document into linked content, or into a list of problems with their JSON
 * paths. A Reader serves one document: it reads gear first, then runes, then phases, because later
 * parts refer to earlier ones by key or by kind and level. It goes on after most faults so that
 * one pass reports many of them, and may therefore hold incomplete records. EndlessContent::Read
 * keeps these from callers by returning null whenever a problem was added. Load wraps this for a
 * file and condenses the problems into one message.
 */
#include "endless/EndlessContent.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "content/EnemyCard.h"
#include "endless/ElementalRune.h"
#include "endless/EndlessChestCard.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessRestCard.h"
#include "endless/EndlessShopPhase.h"
#include "endless/EndlessTrapCard.h"
#include "endless/GlassCannonRune.h"
#include "endless/InvisibilityRune.h"
#include "endless/LifeStealRune.h"
#include "endless/MarkOfLifeRune.h"
#include "endless/MirrorRune.h"
#include "endless/NimbleRune.h"
#include "endless/RegenerationRune.h"
#include "endless/RestBoostRune.h"
#include "endless/RuneTemplate.h"
#include "endless/SharpShooterRune.h"
#include "endless/SpikesRune.h"
#include "endless/StatusImmunityRune.h"
#include "endless/WeakSpotRune.h"
#include "platform/Json.h"
#include "platform/ShippedData.h"

namespace delvyn {

namespace {

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }
std::string Num(int value) { return std::to_string(value); }

// A value outside the four kinds falls through the switch and gives null, which ReadCard reports
// as an unknown kind. A new kind needs a case here and its checks in ReadCard.
std::shared_ptr<EndlessCard> MakeCard(EndlessCardType type) {
    switch (type) {
        case EndlessCardType::Enemy: return std::make_shared<EndlessEnemyCard>();
        case EndlessCardType::Rest: return std::make_shared<EndlessRestCard>();
        case EndlessCardType::Chest: return std::make_shared<EndlessChestCard>();
        case EndlessCardType::Trap: return std::make_shared<EndlessTrapCard>();
    }
    return nullptr;
}

// Gives an empty rune of the class that belongs to the kind, ready for ReadRune to fill, or null
// for a number that is no known kind.
std::shared_ptr<Rune> MakeRune(RuneType type) {
    switch (type) {
        case RuneType::Regeneration: return std::make_shared<RegenerationRune>();
        case RuneType::RestBoost: return std::make_shared<RestBoostRune>();
        case RuneType::ElementalImbue: return std::make_shared<ElementalRune>();
        case RuneType::Invisibility: return std::make_shared<InvisibilityRune>();
        case RuneType::LifeSteal: return std::make_shared<LifeStealRune>();
        case RuneType::Spikes: return std::make_shared<SpikesRune>();
        case RuneType::GlassCannon: return std::make_shared<GlassCannonRune>();
        case RuneType::SharpShooter: return std::make_shared<SharpShooterRune>();
        case RuneType::WeakSpot: return std::make_shared<WeakSpotRune>();
        case RuneType::Nimble: return std::make_shared<NimbleRune>();
        case RuneType::Mirror: return std::make_shared<MirrorRune>();
        case RuneType::ElementalShield: return std::make_shared<StatusImmunityRune>();
        case RuneType::MarkOfLife: return std::make_shared<MarkOfLifeRune>();
    }
    return nullptr;
}

// Accepts "#" with six or eight hex digits in either case: "#1a2B3c" passes, "#12345" fails on its
// length.
bool IsHexColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // isxdigit is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// One reading of one endless document.
class Reader {
public:
    Reader(const ContentDocument& catalogueDocument, const std::vector<Sprite>* pictureSet,
           std::vector<ContentProblem>& out)
        : catalogue(catalogueDocument), problems(out) {
        // Without a picture set, names are not looked up, though a required picture that is left
        // empty is still reported. An empty set is different: it switches the lookup on, and every
        // name fails it.
        if (pictureSet) {
            checkPictures = true;
            for (const Sprite& sprite : *pictureSet) pictureNames.insert(sprite.name);
        }
    }

    // The order matters: the starting gear is looked up among the keys ReadGear collected, and the
    // test rune and the shops search the runes ReadRunes stored. Only a document that is not an
    // object stops the reading at once.
    std::shared_ptr<EndlessContent> Read(const Json& document) {
        if (!document.is_object()) {
            Add("$", "expected an object with \"phases\", \"gear\" and \"runes\"");
            return nullptr;
        }
        auto content = std::make_shared<EndlessContent>();
        // The steps are optional; when the key is absent, content keeps the defaults it was
        // created with.
        if (const Json* steps = FindKeyIgnoreCase(document, "steps")) ReadInto(*steps, "$.steps", content->steps);
        ReadGear(document, *content);
        content->startingWeapon = GearNamed(document, "startingWeapon", true);
        content->startingArmor = GearNamed(document, "startingArmor", false);
        ReadRunes(document, *content);
        content->testRune = RuneNamed(document, "testRune", "$.testRune", content->runes);
        ReadPhases(document, *content);
        return content;
    }

private:
    void Add(std::string path, std::string message) { problems.push_back({std::move(path), std::move(message)}); }

    // Reads a record through its type's static field table. The failure's own path is appended to
    // `at`, so the problem points at the field inside the record.
    template <class T>
    bool ReadInto(const Json& in, const std::string& at, T& out) {
        JsonReadError failure;
        if (T::Fields().Read(in, out, failure)) return true;
        Add(at + failure.path, failure.message);
        return false;
    }

    // Works as ReadInto does but calls the record's own ReadJson, which is virtual for cards. A
    // card held by its base type thus reads the fields of its real kind as well.
    bool ReadKind(const Json& in, const std::string& at, auto& record) {
        JsonReadError failure;
        if (record.ReadJson(in, failure)) return true;
        Add(at + failure.path, failure.message);
        return false;
    }

    // Returns null for a missing key as well as for a value that is not an array. The problem is
    // already added by then, so callers just skip the part.
    const Json* List(const Json& object, std::string_view key, const std::string& at) {
        const Json* list = FindKeyIgnoreCase(object, key);
        if (!list || !list->is_array()) {
            Add(at, list ? ExpectedButGot("an array", *list) : "missing: expected an array");
            return nullptr;
        }
        return list;
    }

    // Reads just the field that tells a record's kind, before the record itself is read, since the
    // kind decides which class to create. An empty result means the problem has been added.
    template <class E>
    std::optional<E> Kind(const Json& object, std::string_view key, const std::string& at) {
        if (!object.is_object()) {
            Add(at, ExpectedButGot("an object", object));
            return std::nullopt;
        }
        const Json* value = FindKeyIgnoreCase(object, key);
        if (!value) {
            Add(at + "." + std::string(key), "missing");
            return std::nullopt;
        }
        E kind{};
        JsonReadError failure;
        if (!ReadValue(*value, kind, failure)) {
            Add(at + "." + std::string(key), failure.message);
            return std::nullopt;
        }
        return kind;
    }

    void Picture(const std::string& at, const std::string& name, bool required) {
        // An empty name ends the check here, so an optional picture may be left out, and a
        // required one gets a single problem instead of a second about an unknown name.
        if (name.empty()) {
            if (required) Add(at, "a picture is needed");
            return;
        }
        if (checkPictures && !pictureNames.count(name)) Add(at, "picture \"" + name + "\" is not a built-in picture");
    }

    void NotNegative(const std::string& at, int value) {
        if (value < 0) Add(at, "must not be negative, got " + Num(value));
    }

    void Status(const std::string& at, int id) {
        // Zero or less means no status and passes without a lookup.
        if (id > 0 && !catalogue.statusByID.Find(id)) Add(at, "status " + Num(id) + " does not exist");
    }

    // --- gear

    void ReadGear(const Json& document, EndlessContent& content) {
        const Json* list = List(document, "gear", "$.gear");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = "$.gear" + Index(i);
            auto gear = std::make_shared<EndlessGear>();
            // A record that does not read is left out altogether, so a shop or a starting item
            // naming its key will be reported as well.
            if (!ReadKind((*list)[i], at, *gear)) continue;
            if (gear->lootType != EndlessLootType::Gear) Add(at + ".lootType", "gear must have lootType Gear");
            if (gear->key.empty()) {
                Add(at + ".key", "a key is needed so that shops can name it");
            } else if (auto [earlier, added] = gearAt.emplace(gear->key, at); !added) {
                // emplace keeps the first entry, so the message names the earlier record: if
                // entries 0 and 2 share a key, the problem is at $.gear[2].key and points to
                // $.gear[0].
                Add(at + ".key", "\"" + gear->key + "\" is already the key of " + earlier->second);
            }
            NotNegative(at + ".cost", gear->cost);
            // The enum is compared as a number because the field may hold one that matches no
            // rarity; the accepted range runs from 0 to Mythic.
            if (static_cast<int>(gear->overrideRarity) < 0 || gear->overrideRarity > Rarity::Mythic) {
                Add(at + ".overrideRarity", "no rarity " + Num(static_cast<int>(gear->overrideRarity)));
            }
            Status(at + ".overrideStatusID", gear->overrideStatusID);
            // The index maps an ID to a position in the catalogue's loot list, and the record is
            // then linked to the entry at that position.
            std::optional<std::size_t> found = catalogue.lootByID.Find(gear->gearID);
            if (!found) {
                Add(at + ".gearID", "loot " + Num(gear->gearID) + " does not exist");
                continue;
            }
            gear->loot = catalogue.loot[*found];
            // Endless gear is either a weapon or armour, a split GearNamed relies on, so a trinket
            // is refused and its key is not made available.
            if (gear->loot->LootType == LootType::Trinket) {
                Add(at + ".gearID", "loot " + Num(gear->gearID) + " is a trinket, not a weapon or an armour");
                continue;
            }
            // The path names the field to correct: overrideSprite when the record gives one,
            // otherwise gearID, which chose the loot.
            Picture(at + (gear->overrideSprite.empty() ? ".gearID" : ".overrideSprite"), gear->GetSprite(), true);
            // For a repeated key the first usable record stays the one that references find.
            if (!gear->key.empty()) gearByKey.emplace(gear->key, gear);
            content.gear.push_back(gear);
        }
    }

    // Keys must match exactly, including case, unlike the JSON field names, which are looked up
    // without regard to case.
    std::shared_ptr<const EndlessGear> GearKey(const Json& value, const std::string& at) {
        if (!value.is_string()) {
            Add(at, ExpectedButGot("the key of a gear record", value));
            return nullptr;
        }
        auto found = gearByKey.find(value.get<std::string>());
        if (found == gearByKey.end()) {
            Add(at, "no gear has the key \"" + value.get<std::string>() + "\"");
            return nullptr;
        }
        return found->second;
    }

    // `weapon` tells which kind the slot needs. Gear of the wrong kind is still returned, but the
    // added problem makes the whole document fail.
    std::shared_ptr<const EndlessGear> GearNamed(const Json& document, std::string_view key, bool weapon) {
        const std::string at = "$." + std::string(key);
        const Json* value = FindKeyIgnoreCase(document, key);
        if (!value) {
            Add(at, "missing: expected the key of a gear record");
            return nullptr;
        }
        std::shared_ptr<const EndlessGear> gear = GearKey(*value, at);
        if (gear && gear->IsWeapon() != weapon)
            Add(at, "\"" + gear->key + "\" is " + (weapon ? "armour, not a weapon" : "a weapon, not armour"));
        return gear;
    }

    // --- runes

    void ReadRunes(const Json& document, EndlessContent& content) {
        const Json* list = List(document, "runes", "$.runes");
        if (!list) return;
        std::vector<std::shared_ptr<const EndlessRune>> runes;
        // Holds the path at which each kind and level was first seen. It serves both the check for
        // duplicates and, once the list is complete, the check for gaps.
        std::map<std::pair<RuneType, int>, std::string> runeAt;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = "$.runes" + Index(i);
            const Json& entry = (*list)[i];
            auto offer = std::make_shared<EndlessRune>();
            if (!ReadKind(entry, at, *offer)) continue;
            if (offer->lootType != EndlessLootType::Rune) Add(at + ".lootType", "a rune offer must have lootType Rune");
            NotNegative(at + ".cost", offer->cost);
            // The offer and its rune come from the same entry: the cost and loot type sit on the
            // entry itself, the rune's own fields in its nested "rune" object.
            std::shared_ptr<const Rune> rune = ReadRune(entry, at);
            if (!rune) continue;
            auto [earlier, added] = runeAt.emplace(std::make_pair(rune->runeType, rune->level), at);
            if (!added) {
                Add(at + ".rune.level",
                    RuneTypeName(rune->runeType) + " level " + Num(rune->level) + " is already at " + earlier->second);
                continue;
            }
            offer->rune = rune;
            runes.push_back(offer);
        }
        // Upgrades climb one level at a time, so every level above 1 needs the one below it.
        for (const auto& [kindLevel, at] : runeAt) {
            // This has to wait until all runes are read, because the file may list levels in any
            // order. With levels 1, 2, 4 and 5 only level 4 is reported, since level 5 finds the 4
            // below it.
            if (kindLevel.second > 1 && !runeAt.count({kindLevel.first, kindLevel.second - 1})) {
                Add(at + ".rune.level", RuneTypeName(kindLevel.first) + " level " + Num(kindLevel.second) +
                                            " has no level " + Num(kindLevel.second - 1) + " below it");
            }
        }
        // The lookup is built once from the accepted offers; the test rune and the shops search it
        // afterwards.
        content.runes = RuneUtility(std::move(runes));
    }

    // Returns null when the record has no usable kind or does not read. The later checks only add
    // problems and still return the rune, so that references to it do not raise further
    // complaints.
    std::shared_ptr<const Rune> ReadRune(const Json& entry, const std::string& offerAt) {
        const std::string at = offerAt + ".rune";
        const Json* body = entry.is_object() ? FindKeyIgnoreCase(entry, "rune") : nullptr;
        if (!body || !body->is_object()) {
            Add(at, body ? ExpectedButGot("an object", *body) : "missing: expected the rune record");
            return nullptr;
        }
        std::optional<RuneType> type = Kind<RuneType>(*body, "runeType", at);
        if (!type) return nullptr;
        std::shared_ptr<Rune> rune = MakeRune(*type);
        if (!rune) {
            Add(at + ".runeType", "no rune kind " + Num(static_cast<int>(*type)));
            return nullptr;
        }
        if (!ReadKind(*body, at, *rune)) return nullptr;
        if (rune->displayName.empty()) Add(at + ".displayName", "a rune needs a name");
        if (rune->level < 1) Add(at + ".level", "levels start at 1, got " + Num(rune->level));
        // Zero is refused along with negative durations, while the charge time below may be zero.
        if (rune->duration <= 0) Add(at + ".duration", "a rune must last at least one use, got " + Num(rune->duration));
        NotNegative(at + ".chargeTime", rune->chargeTime);
        Picture(at + ".chargingImage", rune->chargingImage, true);
        Picture(at + ".readyImage", rune->readyImage, true);
        Picture(at + ".activeGlow", rune->activeGlow, true);
        if (!IsHexColour(rune->outerglowColor)) {
            Add(at + ".outerglowColor", "expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + rune->outerglowColor + "\"");
        }
        std::string templateError;
        std::optional<int> highest = RuneTemplate::HighestPlace(rune->description, templateError);
        // Places count from 0, so the highest one used must be below the number of values. With
        // two values, {0} and {1} are filled and a description using {2} is refused.
        const int places = static_cast<int>(rune->DescriptionValues().size());
        // No result means the template itself is faulty, and templateError then holds the reason.
        if (!highest) {
            Add(at + ".description", templateError);
        } else if (*highest >= places) {
            Add(at + ".description", "{" + Num(*highest) + "} is not filled: a " + RuneTypeName(rune->runeType) +
                                         " rune fills {0} to {" + Num(places - 1) + "}");
        }
        return rune;
    }

    // Handles a rune named at the top of the document, where the key must be present, and leaves
    // the lookup to RuneReference.
    std::shared_ptr<const EndlessRune> RuneNamed(const Json& document, std::string_view key, const std::string& at,
                                                 const RuneUtility& runes) {
        const Json* value = FindKeyIgnoreCase(document, key);
        if (!value) {
            Add(at, "missing: expected {\"runeType\": ..., \"level\": ...}");
            return nullptr;
        }
        return RuneReference(*value, at, runes);
    }

    std::shared_ptr<const EndlessRune> RuneReference(const Json& value, const std::string& at, const RuneUtility& runes) {
        std::optional<RuneType> type = Kind<RuneType>(value, "runeType", at);
        if (!type) return nullptr;
        // A reference without a level means level 1; a level that is given but does not read is a
        // problem and does not fall back to 1.
        int level = 1;
        if (const Json* given = FindKeyIgnoreCase(value, "level")) {
            JsonReadError failure;
            if (!ReadValue(*given, level, failure)) {
                Add(at + ".level", failure.message);
                return nullptr;
            }
        }
        // The search covers the runes accepted from $.runes, so a rune refused there is reported
        // here too as not existing.
        std::shared_ptr<const EndlessRune> rune = runes.GetRuneByLevelAndType(*type, level);
        if (!rune) Add(at, "no " + RuneTypeName(*type) + " rune of level " + Num(level) + " in $.runes");
        return rune;
    }

    // --- phases

    void ReadPhases(const Json& document, EndlessContent& content) {
        // Phases keep the order of the file. One whose kind cannot be read is skipped, and the
        // rest are still checked.
        const Json* list = List(document, "phases", "$.phases");
        if (!list) return;
        if (list->empty()) Add("$.phases", "the dungeon needs at least one phase");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = "$.phases" + Index(i);
            const Json& entry = (*list)[i];
            std::optional<PhaseType> type = Kind<PhaseType>(entry, "phaseType", at);
            if (!type) continue;
            if (*type == PhaseType::Combat) {
                content.phases.push_back(ReadCombat(entry, at));
            } else if (*type == PhaseType::Shop) {
                content.phases.push_back(ReadShop(entry, at, content.runes));
            } else {
                Add(at + ".phaseType", "no phase kind " + Num(static_cast<int>(*type)));
            }
        }
    }

    // Returns a phase in every case, if need be an empty one. A missing deck list ends the work
    // early, so the complaint about having no cards is not added on top.
    std::shared_ptr<const EndlessPhase> ReadCombat(const Json& entry, const std::string& at) {
        auto phase = std::make_shared<EndlessCombatPhase>();
        const Json* decks = List(entry, "decks", at + ".decks");
        if (!decks) return phase;
        for (std::size_t d = 0; d < decks->size(); ++d) {
            const std::string deckAt = at + ".decks" + Index(d);
            // The lookup is made only on an object. For anything else cards stays null, the next
            // line reports the deck, and the loop below does not run.
            const Json* cards = (*decks)[d].is_object() ? List((*decks)[d], "cards", deckAt + ".cards") : nullptr;
            if (!(*decks)[d].is_object()) Add(deckAt, ExpectedButGot("an object with \"cards\"", (*decks)[d]));
            EndlessDeck deck;
            for (std::size_t c = 0; cards && c < cards->size(); ++c) {
                if (auto card = ReadCard((*cards)[c], deckAt + ".cards" + Index(c))) deck.cards.push_back(card);
            }
            // A deck without cards is kept, so an empty one is accepted as long as another deck of
            // the phase has a card.
            phase->decks.push_back(std::move(deck));
        }
        // This counts the cards that were read, so a phase whose cards were all refused gets this
        // problem besides theirs.
        if (phase->CardCount() == 0) Add(at + ".decks", "a combat phase needs at least one card");
        return phase;
    }

    // The kind is read first and picks the class, then the same entry is read again in full into
    // the new card. The checks that follow add problems but do not drop the card.
    std::shared_ptr<const EndlessCard> ReadCard(const Json& entry, const std::string& at) {
        std::optional<EndlessCardType> type = Kind<EndlessCardType>(entry, "cardType", at);
        if (!type) return nullptr;
        std::shared_ptr<EndlessCard> card = MakeCard(*type);
        if (!card) {
            Add(at + ".cardType", "no card kind " + Num(static_cast<int>(*type)));
            return nullptr;
        }
        if (!ReadKind(entry, at, *card)) return nullptr;
        NotNegative(at + ".scoreValue", card->scoreValue);
        // The casts find the class MakeCard chose, so that the checks for that kind can use its
        // own fields.
        if (auto* enemy = dynamic_cast<EndlessEnemyCard*>(card.get())) CheckEnemy(*enemy, at);
        if (auto* rest = dynamic_cast<EndlessRestCard*>(card.get())) {
            NotNegative(at + ".healAmount", rest->healAmount);
            Picture(at + ".overrideSprite", rest->overrideSprite, true);
        }
        if (auto* chest = dynamic_cast<EndlessChestCard*>(card.get())) {
            NotNegative(at + ".coins", chest->coins);
            Picture(at + ".overrideSprite", chest->overrideSprite, true);
        }
        if (auto* trap = dynamic_cast<EndlessTrapCard*>(card.get())) CheckTrap(*trap, at);
        return card;
    }

    // Also completes the card: it links the enemy record behind enemyID, which is why the card is
    // taken by a reference that can be changed.
    void CheckEnemy(EndlessEnemyCard& card, const std::string& at) {
        Status(at + ".overrideStatusID", card.overrideStatusID);
        std::optional<std::size_t> found = catalogue.cardByID.Find(card.enemyID);
        if (!found) {
            Add(at + ".enemyID", "card " + Num(card.enemyID) + " does not exist");
            return;
        }
        // The cast gives null for a card that is not an enemy. Otherwise the pointer shares
        // ownership with the catalogue's card, so the enemy lives as long as this card holds it.
        card.enemy = std::dynamic_pointer_cast<const EnemyCard>(catalogue.cards[*found]);
        if (!card.enemy) {
            Add(at + ".enemyID", "card " + Num(card.enemyID) + " is not an enemy");
            return;
        }
        Picture(at + (card.overrideSprite.empty() ? ".enemyID" : ".overrideSprite"), card.GetSprite(), true);
    }

    void CheckTrap(const EndlessTrapCard& trap, const std::string& at) {
        NotNegative(at + ".damage", trap.damage);
        Status(at + ".statusID", trap.statusID);
        Picture(at + ".overrideSprite", trap.overrideSprite, true);
        Picture(at + ".backgroundSprite", trap.backgroundSprite, true);
        if (trap.targetCount < 1)
            Add(at + ".targetCount", "a trap needs at least one target, got " + Num(trap.targetCount));
        // Each target uses up a position when the trap springs, so there must be at least as many
        // positions as targets: 4 targets with 3 positions are refused, 3 with 3 pass. Spare
        // positions are fine and add variety to the draw.
        if (trap.targetCount > static_cast<int>(trap.targetPositions.size())) {
            Add(at + ".targetCount", Num(trap.targetCount) + " targets but only " +
                                         Num(static_cast<int>(trap.targetPositions.size())) +
                                         " positions in targetPositions");
        }
        // Written as a negated comparison so that a value that is not a number is refused along
        // with zero and negatives.
        if (!(trap.targetTime > 0.0f)) Add(at + ".targetTime", "a target must take some time to shrink away");
        if (trap.delayTime < 0.0f) Add(at + ".delayTime", "must not be negative");
    }

    // Returns a phase even when parts of it fail, as ReadCombat does. The ticket count may be left
    // out, but the loot list may not.
    std::shared_ptr<const EndlessPhase> ReadShop(const Json& entry, const std::string& at, const RuneUtility& runes) {
        auto phase = std::make_shared<EndlessShopPhase>();
        if (const Json* tickets = FindKeyIgnoreCase(entry, "tickets")) {
            JsonReadError failure;
            if (!ReadValue(*tickets, phase->tickets, failure)) Add(at + ".tickets", failure.message);
            NotNegative(at + ".tickets", phase->tickets);
        }
        const Json* loot = List(entry, "shopLoot", at + ".shopLoot");
        for (std::size_t i = 0; loot && i < loot->size(); ++i) {
            const std::string itemAt = at + ".shopLoot" + Index(i);
            const Json& item = (*loot)[i];
            const Json* gear = item.is_object() ? FindKeyIgnoreCase(item, "gear") : nullptr;
            // An item with a "gear" key is treated as gear even if it also names a rune kind, and
            // the rune part is then ignored.
            if (gear) {
                if (auto found = GearKey(*gear, itemAt + ".gear")) phase->shopLoot.push_back(found);
                continue;
            }
            if (!item.is_object() || !FindKeyIgnoreCase(item, "runeType")) {
                Add(itemAt, "expected {\"gear\": key} or {\"runeType\": ..., \"level\": ...}");
                continue;
            }
            std::shared_ptr<const EndlessRune> rune = RuneReference(item, itemAt, runes);
            if (!rune) continue;
            // A player without this kind is offered its first level instead.
            if (!runes.GetRuneByLevelAndType(rune->rune->runeType, 1)) {
                // The referenced level alone is not enough: a shop naming level 2 of a kind also
                // needs that kind's level 1 in $.runes.
                Add(itemAt, "no level 1 " + RuneTypeName(rune->rune->runeType) + " rune to offer a player without one");
            }
            phase->shopLoot.push_back(rune);
        }
        return phase;
    }

    const ContentDocument& catalogue;
    // The caller's own list: problems are appended, and earlier entries stay in place.
    std::vector<ContentProblem>& problems;
    bool checkPictures = false;
    std::set<std::string> pictureNames;
    // The path of the first record to use each key, noted before the loot is checked, so
    // duplicates are noticed even among records that are refused later.
    std::unordered_map<std::string, std::string> gearAt;
    // Just the records that passed the loot checks, the ones references may resolve to. A key can
    // therefore stand in gearAt and be absent here.
    std::unordered_map<std::string, std::shared_ptr<const EndlessGear>> gearByKey;
};

}  // namespace

std::shared_ptr<const EndlessContent> EndlessContent::Read(const Json& document, const ContentDocument& catalogue,
                                                           std::vector<ContentProblem>& problems,
                                                           const std::vector<Sprite>* pictures) {
    // The list may already hold entries, so success is judged by growth and not by emptiness: 2
    // before and 2 after gives the content, 2 before and 3 after gives null. The problems already
    // there do not count against this document.
    const std::size_t before = problems.size();
    std::shared_ptr<EndlessContent> content = Reader(catalogue, pictures, problems).Read(document);
    if (problems.size() != before) return nullptr;
    return content;
}

// Sets error whenever it returns null and leaves it untouched on success.
std::shared_ptr<const EndlessContent> EndlessContent::Load(const std::string& path, const ContentDocument& catalogue,
                                                           std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str());
    if (!parsed) {
        error = path + " is not well-formed JSON";
        return nullptr;
    }
    std::vector<ContentProblem> problems;
    std::shared_ptr<const EndlessContent> content = Read(*parsed, catalogue, problems);
    if (!content) {
        // front() is valid here because Read returns null only after adding a problem, and the
        // list started empty. With three problems the message shows the first and ends in "(and 2
        // more)".
        error = path + ": " + problems.front().Text();
        if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more)";
    }
    return content;
}

std::string EndlessContent::ShippedPath() { return ShippedData::Path(std::string("content/") + FILE_NAME); }

// Searches the list from the front for an exact match, case included, and gives null when there is
// none. Content that came through Read has no repeated keys, so at most one record can match.
std::shared_ptr<const EndlessGear> EndlessContent::FindGear(const std::string& key) const {
    for (const auto& item : gear) {
        if (item->key == key) return item;
    }
    return nullptr;
}

}  // namespace delvyn
