/*
 * Decides which card backs the shop shows and in what order, without touching nodes, settings or
 * the player. Featured and OfRarity select from the whole collection, and ListPage turns one
 * rarity's selection into the final list. They hand out pointers into the vector they were given,
 * so that vector must outlive the results and must not be resized meanwhile.
 */
#include "town/CardBackShopRules.h"

#include <algorithm>

#include "run/CardBackCatalogue.h"

namespace delvyn {

namespace CardBackShopRules {

std::vector<const CardBackSO*> Featured(const std::vector<CardBackSO>& all) {
    std::vector<const CardBackSO*> picks;
    for (const CardBackSO& back : all) {
        if (back.isFeatured) picks.push_back(&back);
    }
    // The stable sort keeps equal prices in collection order: costs 100, 300, 100 become 300, the
    // first 100, the second 100.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const CardBackSO* a, const CardBackSO* b) { return a->gemCost > b->gemCost; });
    return picks;
}

std::vector<const CardBackSO*> OfRarity(const std::vector<CardBackSO>& all, CardBackRarity rarity) {
    std::vector<const CardBackSO*> out;
    for (const CardBackSO& back : all) {
        if (back.rarity == rarity) out.push_back(&back);
    }
    return out;
}

// The pointers arrive by value, so sorting them leaves the caller's own order alone.
std::vector<CardBackListing> ListPage(std::vector<const CardBackSO*> ofRarity, const std::vector<int>& owned) {
    std::sort(ofRarity.begin(), ofRarity.end(), [](const CardBackSO* a, const CardBackSO* b) {
        if (a->listPriority != b->listPriority) return a->listPriority < b->listPriority;
        if (a->gemCost != b->gemCost) return a->gemCost > b->gemCost;
        // Ids settle the last ties, which gives the same order on every call even though std::sort
        // is not stable.
        return a->cardBackID < b->cardBackID;
    });
    auto isOwned = [&owned](int id) { return std::find(owned.begin(), owned.end(), id) != owned.end(); };
    std::vector<CardBackListing> out;
    for (const CardBackSO* back : ofRarity) {
        // Hiding applies only to backs the player lacks; once owned, such a back appears in the
        // second pass like the others.
        const bool hidden = back->cardBackID == CardBackCatalogue::ALL_GOLDEN_CARD_BACK || back->isLimited;
        if (!isOwned(back->cardBackID) && !hidden) out.push_back({back, false});
    }
    // A second pass over the same sorted list keeps the order inside each group: sorted ids 5, 2,
    // 9 with 2 owned give 5, 9, 2.
    for (const CardBackSO* back : ofRarity) {
        if (isOwned(back->cardBackID)) out.push_back({back, true});
    }
    return out;
}

std::string SeenKey(CardBackRarity rarity) { return std::string(CardBackRarityName(rarity)) + "_CARDS"; }

// With 5 backs in the rarity, 4 seen shows the marker and 5 seen does not; -1 shows it whatever
// the count.
bool ShowsNew(int seenCount, int rarityCount) { return seenCount == -1 || seenCount < rarityCount; }

}  // namespace CardBackShopRules

}  // namespace delvyn
