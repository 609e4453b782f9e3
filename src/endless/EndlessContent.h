#pragma once
// Everything the endless dungeon is made of, authored by us and shipped with the game
// (content/endless.json in the data folder), not sent by the backend: the lap steps, the phase
// list, the endless gear, the rune catalogue, the starting weapon and armour and the rune the very
// first attempt starts with. Its cards and gear name campaign enemies, loot and statuses by id,
// so it is read against a catalogue document and every such record is bound then. Read-only
// once read; an attempt holds it for its whole length.
//
//   {"steps": {"SCORE_MOD": 1000, ...},
//    "gear": [{"key": "rookie_blade", "gearID": 1, "cost": 0, ...}, ...],
//    "startingWeapon": "rookie_blade", "startingArmor": "rookie_coat",
//    "runes": [{"cost": 300, "rune": {"runeType": "Spikes", "level": 1, ...}}, ...],
//    "testRune": {"runeType": "Regeneration", "level": 1},
//    "phases": [{"phaseType": "Combat", "decks": [{"cards": [{"cardType": "Enemy", ...}]}]},
//               {"phaseType": "Shop", "tickets": 3, "shopLoot": [{"gear": "rookie_blade"},
//                                                                {"runeType": "Spikes", "level": 1}]}]}
#include <memory>
#include <string>
#include <vector>

#include "content/ContentDocument.h"
#include "content/ContentProblem.h"
#include "content/Sprite.h"
#include "endless/EndlessGear.h"
#include "endless/EndlessPhase.h"
#include "endless/EndlessSteps.h"
#include "endless/RuneUtility.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class EndlessContent {
public:
    static constexpr const char* FILE_NAME = "endless.json";

    // Reads a parsed endless document against the catalogue. Every problem is appended with its
    // JSON path ("$.phases[2].decks[0].cards[4].enemyID: ..."); the content is null when there was
    // any. With `pictures`, every picture named (directly or through the catalogue) must be one.
    static std::shared_ptr<const EndlessContent> Read(const Json& document, const ContentDocument& catalogue,
                                                      std::vector<ContentProblem>& problems,
                                                      const std::vector<Sprite>* pictures = nullptr);
    // Reads and parses the file; null (with `error` naming the file and its first problem) when it
    // cannot be read or has a problem.
    static std::shared_ptr<const EndlessContent> Load(const std::string& path, const ContentDocument& catalogue,
                                                      std::string& error);
    // The file in the game's data folder.
    static std::string ShippedPath();

    EndlessSteps steps;
    std::vector<std::shared_ptr<const EndlessPhase>> phases;
    std::vector<std::shared_ptr<const EndlessGear>> gear;
    RuneUtility runes;
    std::shared_ptr<const EndlessGear> startingWeapon;
    std::shared_ptr<const EndlessGear> startingArmor;
    std::shared_ptr<const EndlessRune> testRune;  // granted at the start of the very first attempt

    // The gear the file names `key`; null when none.
    std::shared_ptr<const EndlessGear> FindGear(const std::string& key) const;
};

}  // namespace delvyn
