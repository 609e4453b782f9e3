#pragma once
// Every walk-through the guides give, as lists of steps: their words, where the guide and its
// bubble stand, whether a tap on the dimming moves them on, and which of the objects a screen hands
// over are lifted in each step. The screens hand their objects over in a fixed order (the first
// dungeon's eight, the endless top bar's nine, the runebook's ten); a shorter list cannot be shown
// and yields no steps. Pure functions: TutorialPopupController shows what they write.
#include <vector>

#include "tutorial/Tutorial.h"

namespace delvyn {

class Node;

class TutorialSequences {
public:
    static constexpr size_t DUNGEON_TARGETS = 8;
    static constexpr size_t ENDLESS_BAR_TARGETS = 9;
    static constexpr size_t RUNEBOOK_TARGETS = 10;

    static std::vector<Tutorial> FirstTimeInTown(Node& portal, Node& sparkles, Node& lines);
    static std::vector<Tutorial> FirstTimeDungeonSelect(const std::vector<Node*>& highlights);
    // damage, health, quest, potions, deck, dare, flee, trinket (and the deck's cards, lifted with the deck).
    static std::vector<Tutorial> FirstTimeInDungeon(const std::vector<Node*>& targets);
    static std::vector<Tutorial> FirstEnemy(Node* expSection);
    static std::vector<Tutorial> FirstLoot(Node* loot);
    static std::vector<Tutorial> FirstRest(Node* health);
    static std::vector<Tutorial> FirstCompleteDungeon(Node* flee);
    static std::vector<Tutorial> FirstLootScreen();
    static std::vector<Tutorial> FirstTimeBack(const std::vector<Node*>& townSigns, const std::vector<Node*>& topBar);
    static std::vector<Tutorial> FirstGolden();
    static std::vector<Tutorial> AllGolden();
    // 0-2 the score, 3-5 the tickets, 6-8 the blue coins.
    static std::vector<Tutorial> FirstTimeInEndless(const std::vector<Node*>& topBar, Node& runebook);
    // 0 the book, 1-6 the slots, 7 the page's rune, 8 unused, 9 outside the book.
    static std::vector<Tutorial> FirstRunebook(const std::vector<Node*>& runebook);
    static std::vector<Tutorial> FirstTrap(Node& trapCard);
    static std::vector<Tutorial> FirstGlow(Node& glow, Node& infinity);
    static std::vector<Tutorial> FirstShop(Node& shopkeeper);
};

}  // namespace delvyn
