#pragma once
// What the card-back shop lists, as plain rules over the collection: the shopkeeper's picks
// (dearest first), each rarity's backs, a rarity list's order (priority, then dearest, then id)
// with the backs the player lacks first (never the golden hunter's back or a limited one) and the
// owned ones after, and when a rarity button shows its "new" marker.
#include <string>
#include <vector>

#include "run/CardBackSO.h"

namespace delvyn {

struct CardBackListing {
    const CardBackSO* cardBack;
    bool owned;
};

namespace CardBackShopRules {
std::vector<const CardBackSO*> Featured(const std::vector<CardBackSO>& all);
std::vector<const CardBackSO*> OfRarity(const std::vector<CardBackSO>& all, CardBackRarity rarity);
std::vector<CardBackListing> ListPage(std::vector<const CardBackSO*> ofRarity, const std::vector<int>& owned);
// The setting that remembers how many backs of the rarity there were when its list was opened.
std::string SeenKey(CardBackRarity rarity);
bool ShowsNew(int seenCount, int rarityCount);
}  // namespace CardBackShopRules

}  // namespace delvyn
