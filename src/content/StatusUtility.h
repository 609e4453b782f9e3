#pragma once
// Names, colours, descriptions and icons of the statuses, shared by both game modes (one per
// World). The seven icons are built-in pictures in the order Fire, Frost, Stun, Shock, Poison,
// Water, Bleed; any other type gets the first.
#include <array>
#include <string>
#include <string_view>

#include "content/Sprite.h"
#include "content/StatusType.h"

namespace delvyn {

class StatusUtility {
public:
    static constexpr int STATUS_ICON_COUNT = 7;
    static const std::array<std::string_view, STATUS_ICON_COUNT> DEFAULT_ICON_NAMES;

    StatusUtility();

    static StatusUtility& Instance();

    // "<color=#FB7300>BURN</color>" ...; empty for types outside the seven.
    static std::string GetStatusColoredName(StatusType statusType);
    // "BURN" ...; empty for types outside the seven.
    static std::string GetStatusName(StatusType statusType);
    // "#FB7300" ...; empty for types outside the seven.
    static std::string_view GetStatusColor(StatusType statusType);
    // 0..6 in the order above; 0 for any other type.
    static int GetStatusIconIndex(StatusType statusType);
    // "Slight", "Good", "High" for levels 1..3; empty otherwise.
    static std::string_view GetStrengthWord(int statusLevel);

    // "{strength} chance to inflict {coloured name}."
    static std::string GetStatusDescriptionByStatusTypeAndLevel(StatusType statusType, int statusLevel);
    // The same with the plain name.
    static std::string GetStatusDescriptionByStatusTypeAndLevelWithoutColors(StatusType statusType, int statusLevel);

    const Sprite& GetStatusSpriteByStatusType(StatusType statusType) const;
    // Replaces the icons (the picture set decides their names).
    void SetStatusSprites(const std::array<Sprite, STATUS_ICON_COUNT>& icons) { statusSprites = icons; }
    const std::array<Sprite, STATUS_ICON_COUNT>& GetStatusSprites() const { return statusSprites; }

private:
    std::array<Sprite, STATUS_ICON_COUNT> statusSprites;
};

}  // namespace delvyn
