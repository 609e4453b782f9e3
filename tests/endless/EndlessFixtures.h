/*
 * Loads the campaign document and the picture list from the source tree, builds a compact endless
 * document as JSON, and turns reading problems into plain strings. The two loaded objects live in
 * function-local statics and are handed out as const references, so the tests share one copy and
 * pay for the loading once. EndlessProblems joins the pieces: it reads a given document against
 * both and returns texts that a test can compare with an expected list.
 */
#pragma once
// The endless tests' catalogue (the shipped campaign document) and a small endless document that
// reads cleanly against it, for the tests to break one piece at a time.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentDocument.h"
#include "content/PictureManifest.h"
#include "endless/EndlessContent.h"
#include "platform/Json.h"
#include "../content/ContentFixtures.h"

namespace delvyn::test {

// The static holds the shared pointer, so the returned reference outlives each test. If the loader
// throws, the static stays uninitialised and the next call tries again.
inline const ContentDocument& ShippedCatalogue() {
    static const std::shared_ptr<ContentDocument> catalogue = [] {
        std::vector<ContentProblem> problems;
        auto document = ContentDocument::ReadText(ReadText(ShippedContentPath()), problems);
        // A document that came back together with problems is refused too, so no expectation rests
        // on a partly accepted catalogue.
        if (!document || !problems.empty()) throw std::runtime_error("the shipped campaign document does not read");
        return document;
    }();
    return *catalogue;
}

// Read on the first call and then kept, which lets callers pass the list's address to
// EndlessContent::Read.
inline const std::vector<Sprite>& ShippedPictures() {
    static const std::vector<Sprite> pictures = *PictureManifest::Load(std::string(DELVYN_SOURCE_DIR) +
                                                                       "/assets/art/manifest.json");
    return pictures;
}

inline std::string ShippedEndlessPath() { return std::string(DELVYN_SOURCE_DIR) + "/assets/content/endless.json"; }

// Loot 1 and 3 are weapons, 2 armour, 23 a weapon with a status; card 101 is an enemy, 103 one with a
// status, 150 a card of another kind.
inline Json SmallEndless() {
    // Each call parses a fresh value, so a test may change its copy freely. Positions matter:
    // tests reach the enemy, rest, chest and trap as cards 0 to 3 of phase 0, and the shop as
    // phase 1, so append new entries instead of inserting them.
    return Json::parse(R"({
      "steps": {"SCORE_MOD": 100},
      "gear": [
        {"key": "blade", "gearID": 1, "cost": 0, "overrideAttack": 12},
        {"key": "coat", "gearID": 2, "cost": 0, "overrideHealth": 100},
        {"key": "hatchet", "gearID": 3, "cost": 500}
      ],
      "startingWeapon": "blade",
      "startingArmor": "coat",
      "runes": [
        {"cost": 300, "rune": {"runeType": "Spikes", "level": 1, "displayName": "Thornwall",
          "description": "{0} damage to the next {1} enemies", "duration": 2, "chargeTime": 3, "damagePerEnemy": 8,
          "chargingImage": "rune_thornwall_charging", "readyImage": "rune_thornwall", "activeGlow": "rune_glow_active",
          "outerglowColor": "#D9D2C5"}},
        {"cost": 800, "rune": {"runeType": "Spikes", "level": 2, "displayName": "Briar Bastion",
          "description": "{0} damage to the next {1} enemies", "duration": 3, "chargeTime": 3, "damagePerEnemy": 15,
          "chargingImage": "rune_thornwall_charging", "readyImage": "rune_thornwall", "activeGlow": "rune_glow_active",
          "outerglowColor": "#D9D2C5FF"}}
      ],
      "testRune": {"runeType": "Spikes", "level": 1},
      "phases": [
        {"phaseType": "Combat", "decks": [{"cards": [
          {"cardType": "Enemy", "enemyID": 101, "scoreValue": 100, "overrideHealth": 40, "overrideDamage": 6},
          {"cardType": "Rest", "overrideSprite": "rest_peat_fire", "healAmount": 25},
          {"cardType": "Chest", "overrideSprite": "chest_hollow_crate", "coins": 300},
          {"cardType": "Trap", "overrideSprite": "trap_spiked_pit", "backgroundSprite": "insertbg_duvezor", "damage": 12,
           "statusID": 13, "targetTime": 1.2, "targetPositions": [[0, 0], [50, 50], [-50, 50]], "targetCount": 3,
           "delayTime": 0.5, "scoreValue": 150}
        ]}]},
        {"phaseType": "Shop", "tickets": 3, "shopLoot": [{"gear": "hatchet"}, {"runeType": "Spikes", "level": 2}]}
      ]
    })");
}

// Keeps the order in which the problems were found; an empty result stands for a clean read.
inline std::vector<std::string> ProblemTexts(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> texts;
    texts.reserve(problems.size());
    for (const ContentProblem& problem : problems) texts.push_back(problem.Text());
    return texts;
}

// The problems of reading `document` against the shipped catalogue and pictures.
inline std::vector<std::string> EndlessProblems(const Json& document) {
    std::vector<ContentProblem> problems;
    // The content that Read returns is dropped here, since the caller wants just the problems.
    EndlessContent::Read(document, ShippedCatalogue(), problems, &ShippedPictures());
    return ProblemTexts(problems);
}

}  // namespace delvyn::test
