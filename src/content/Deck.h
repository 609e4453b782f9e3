#pragma once
// A zone's deck: the ids of its encounter cards in any order, one entry per card (an id may
// repeat). The document keys are "deckID" and "cardsListString"; the card list arrives as
// list-string text or as the array itself.
#include <string>
#include <vector>

#include "platform/JsonFwd.h"

namespace delvyn {

class AssetStorage;

struct Deck {
    int DeckID = 0;
    std::vector<int> CardsList;
    std::string BackgroundKey;  // not in the document

    // Cards of the list whose CardType is Enemy, Treasure or Bonfire, each occurrence counted.
    // Ids the catalogue has no card for count nowhere.
    int GetEnemyCount() const;
    int GetLootCount() const;
    int GetRestCount() const;
    int GetEnemyCount(const AssetStorage& catalogue) const;
    int GetLootCount(const AssetStorage& catalogue) const;
    int GetRestCount(const AssetStorage& catalogue) const;

    static const FieldTable<Deck>& Fields();

    bool operator==(const Deck&) const = default;
};

}  // namespace delvyn
