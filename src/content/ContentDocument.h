#pragma once
// The records of one content document, read once and never changed afterwards. AssetStorage holds
// the current one and answers lookups from it; the content checker inspects one.
//
// Reading goes on past a bad record so that every problem is reported (each with its JSON path);
// a record that failed to read stays in its list, partly filled, so positions keep matching the
// document. A document with any problem must not be used by the game.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/Background.h"
#include "content/CardBack.h"
#include "content/CardBase.h"
#include "content/CardImage.h"
#include "content/CardInsert.h"
#include "content/CardInsertBackground.h"
#include "content/ContentProblem.h"
#include "content/ContentVersion.h"
#include "content/Deck.h"
#include "content/Dungeon.h"
#include "content/EncounterCard.h"
#include "content/Gift.h"
#include "content/IdIndex.h"
#include "content/LevelUp.h"
#include "content/Loot.h"
#include "content/LootGroup.h"
#include "content/Potion.h"
#include "content/Quest.h"
#include "content/Status.h"
#include "content/Trinket.h"
#include "content/TrinketBagImage.h"
#include "content/Version.h"
#include "content/Zone.h"
#include "platform/JsonFwd.h"

namespace delvyn {

template <class T>
using RecordList = std::vector<std::shared_ptr<const T>>;

class ContentDocument {
public:
    // Reads a parsed document. Problems found are appended to `problems`.
    static std::shared_ptr<ContentDocument> Read(const Json& document, std::vector<ContentProblem>& problems);
    // Parses and reads document text; text that is not JSON gives one problem at "$" and null.
    static std::shared_ptr<ContentDocument> ReadText(std::string_view text, std::vector<ContentProblem>& problems);

    // In loading order.
    RecordList<Loot> loot;
    RecordList<LootGroup> lootGroups;
    RecordList<Status> statuses;
    RecordList<Deck> decks;
    RecordList<EncounterCard> cards;
    RecordList<Quest> quests;
    RecordList<Trinket> trinkets;
    RecordList<Dungeon> dungeons;
    RecordList<Zone> zones;  // every dungeon's zones in order; each shares its dungeon's lifetime
    RecordList<Potion> potions;
    RecordList<Background> backgrounds;
    RecordList<CardBack> cardBacks;
    RecordList<CardBase> cardBases;
    RecordList<CardImage> cardImages;
    RecordList<CardInsert> cardInserts;
    RecordList<LevelUp> levelUps;
    RecordList<CardInsertBackground> cardInsertBackgrounds;
    RecordList<TrinketBagImage> trinketBags;
    std::vector<Gift> gifts;
    Version version;
    std::optional<ContentVersion> versionNumbers;  // none when VersionNum is not a version

    // First record with each id (or level, or potion type).
    IdIndex lootByID, statusByID, cardByID, deckByID, zoneByID, dungeonByID, dungeonByZoneID, trinketByID, lootGroupByID,
        potionByType, levelUpByLevel;

private:
    void BuildIndexes();
};

}  // namespace delvyn
