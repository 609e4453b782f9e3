#pragma once
// One card back of the built-in collection: its id and place in the shop's lists, how it looks
// (its template: the kind of display, the picture and the motion or particles it wears), its
// rarity, whether it is limited or a shopkeeper's pick, its prices and its name. Catalogue records
// are shared and never changed once built (CardBackUtility).
#include <optional>
#include <string>

#include "platform/scene/ParticleSettings.h"
#include "run/CardBackRarity.h"
#include "run/CardBackType.h"

namespace delvyn {

// The motion of an animated back, or the particles of a particle back.
enum class CardBackLook { None, Shine, Pulse, Sway, Spin, Embers, Snow, Sparks, Motes };

struct CardBackTemplate {
    CardBackType cardBackType = CardBackType::Basic;
    std::string picture;  // the built-in picture of the back
    CardBackLook look = CardBackLook::None;
    ParticleSettings particles;  // for a particle back
};

struct CardBackSO {
    int cardBackID = 0;
    int listPriority = 0;
    CardBackTemplate cardBackTemplate;
    std::optional<std::string> staticSprite;  // replaces the template's picture when set
    CardBackRarity rarity = CardBackRarity::Common;
    bool isLimited = false;
    bool isFeatured = false;
    int gemCost = 0;
    int ticketCost = 0;
    std::string displayName;

    // The picture shown: the static sprite when set, else the template's.
    const std::string& Picture() const { return staticSprite ? *staticSprite : cardBackTemplate.picture; }
};

}  // namespace delvyn
