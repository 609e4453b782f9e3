#pragma once
// Checks a content document against everything the game expects of content beyond its JSON
// shape: ids that resolve (and are never 0 where the game treats 0 as "none"), decks that can
// be laid out, loot groups that can be drawn from, a complete level table, one potion per type,
// loot ids that grow with strength, sprite keys that are unique and name built-in pictures,
// enough quests for every level band, and a version this application accepts. Each problem
// carries the JSON path of the value at fault. The armory's map is checked against the document
// too: every tile a weapon or armour of the catalogue, every such item on a tile once, every
// section a dungeon; and so is the bestiary's: every tile an enemy card, every enemy on a tile
// once, every section a dungeon. Used by `delvyn-content check` and by tests.
#include <string>
#include <string_view>
#include <vector>

#include "content/ArmoryMap.h"
#include "content/BestiaryMap.h"
#include "content/ContentDocument.h"
#include "content/ContentProblem.h"
#include "content/Sprite.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class ContentChecker {
public:
    struct Options {
        int maxLevel = 100;        // the level table must hold 1..maxLevel
        int minQuestsPerBand = 4;  // three held quests and one to draw as a replacement
        std::string appVersion = DELVYN_APP_VERSION;
    };

    ContentChecker(std::vector<Sprite> builtInPictures, Options options);
    explicit ContentChecker(std::vector<Sprite> builtInPictures);

    // Every problem of the document, reading problems first; empty when it is fine.
    std::vector<ContentProblem> Check(const Json& document) const;
    std::vector<ContentProblem> CheckText(std::string_view text) const;
    // Checks records that have already been read (no reading problems are added).
    std::vector<ContentProblem> CheckRecords(const ContentDocument& content) const;

    // The armory map's problems, paths inside the map ("$.sections[0].LootIDs[2]").
    std::vector<ContentProblem> CheckArmory(const ArmoryMap& map, const ContentDocument& content) const;
    // Reads the map and the document first; the document's own problems are Check's, not repeated.
    std::vector<ContentProblem> CheckArmory(const Json& map, const Json& document) const;
    // The bestiary map's problems, paths inside the map ("$.sections[0].EnemyIDs[2]").
    std::vector<ContentProblem> CheckBestiary(const BestiaryMap& map, const ContentDocument& content) const;
    std::vector<ContentProblem> CheckBestiary(const Json& map, const Json& document) const;

private:
    std::vector<Sprite> pictures;
    Options options;
};

}  // namespace delvyn
