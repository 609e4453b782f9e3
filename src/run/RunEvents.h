#pragma once
// What the run tells whoever listens: quest progress, enemy defeats, the tutorial's moments, the
// golden-enemy milestones, one-shot effects and the dungeon's intro. The run emits and never waits
// for an answer; quests, tutorials, popups and effects connect when they are built, and tests
// connect recorders. Built with the run's services and handed to its controllers; a World service.
#include <string_view>
#include <vector>

#include "content/PotionType.h"
#include "content/QuestType.h"
#include "platform/Signal.h"
#include "run/RunEnding.h"

namespace delvyn {

class Node;

struct RunEvents {
    // Quest progress: a general event with its amount; an enemy defeated (with or without a miss).
    Signal<QuestType, int> questProgress;
    Signal<int, bool> enemyDefeated;
    // A potion drunk from the potion menu (in a run), by its type.
    Signal<PotionType> potionUsed;

    // The first-dungeon walk-through starts with its targets (damage, health, quest, potions, the
    // deck's button, dare, flee, trinket, then the deck's cards the button covers), then moves one
    // step on; a
    // first-time moment by its setting key ("FIRST_TIME_LOOT", ...) at a target (or none).
    Signal<const std::vector<Node*>&> dungeonTutorialStarted;
    Signal<> tutorialStepDone;
    Signal<std::string_view, Node*> firstTime;

    // The first golden enemy defeated; the last one of the set defeated (its card back granted).
    Signal<> firstGoldenEnemy;
    Signal<> allGoldenEnemies;

    // A one-shot effect by name ("Defeat", "LevelUp") at a node; the dungeon intro runs or ends.
    Signal<std::string_view, Node&> effect;
    Signal<bool> dungeonIntro;

    // The run is over (left or lost), once, as it ends.
    Signal<const RunEnding&> runEnded;
};

}  // namespace delvyn
