#pragma once
// Rarity frames and name colours of gear (one per World). Values outside the five rarities take
// the Common frame and colour.
#include <array>
#include <string>

#include "content/Rarity.h"
#include "platform/scene/Color.h"

namespace delvyn {

class LootUtility {
public:
    static constexpr int RARITY_COUNT = 5;

    LootUtility();
    static LootUtility& Instance();

    const std::string& GetRarityFrame(Rarity rarity) const;
    static Color GetRarityColor(Rarity rarity);
    const std::string& GetBlackBackgroundSprite() const { return blackBackground; }

    // The presentation's frame pictures, indexed by Rarity.
    void SetRarityFrames(const std::array<std::string, RARITY_COUNT>& frames) { rarityFrames = frames; }

private:
    static int Index(Rarity rarity);

    std::array<std::string, RARITY_COUNT> rarityFrames;
    std::string blackBackground = "frame_black";
};

}  // namespace delvyn
