/*
 * Looks up a frame picture name and a name colour by rarity; the frames can be replaced per
 * instance, while the colours are one fixed table.
 */
#include "run/LootUtility.h"

#include "platform/World.h"

namespace delvyn {

namespace {
constexpr Color Rgb(int r, int g, int b) {
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace

LootUtility::LootUtility()
    : rarityFrames{"frame_common", "frame_rare", "frame_superior", "frame_legendary", "frame_mythic"} {}

LootUtility& LootUtility::Instance() { return delvyn::Instance<LootUtility>(); }

// Keeps both array lookups in range: an enum value cast from 7 or -1 becomes index 0 and does not
// read past the five entries.
int LootUtility::Index(Rarity rarity) {
    const int index = static_cast<int>(rarity);
    return index >= 0 && index < RARITY_COUNT ? index : 0;
}

const std::string& LootUtility::GetRarityFrame(Rarity rarity) const { return rarityFrames[Index(rarity)]; }

Color LootUtility::GetRarityColor(Rarity rarity) {
    static constexpr std::array<Color, RARITY_COUNT> colors = {
        Rgb(255, 255, 255), Rgb(0, 201, 66), Rgb(0, 255, 255), Rgb(255, 255, 0), Rgb(255, 0, 0),
    };
    return colors[Index(rarity)];
}

}  // namespace delvyn
