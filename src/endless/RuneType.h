#pragma once
// The thirteen kinds of rune. Stored as its integer value; the endless file may also name it
// ("MarkOfLife"). Name() gives the member's name for messages.
#include <array>
#include <span>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace delvyn {

enum class RuneType {
    Regeneration = 0,
    RestBoost = 1,
    ElementalImbue = 2,
    Invisibility = 3,
    LifeSteal = 4,
    Spikes = 5,
    GlassCannon = 6,
    SharpShooter = 7,
    WeakSpot = 8,
    Nimble = 9,
    Mirror = 10,
    ElementalShield = 11,
    MarkOfLife = 12,
};

inline constexpr int RUNE_TYPE_COUNT = 13;

inline std::span<const EnumName<RuneType>> EnumNames(RuneType) {
    static constexpr std::array<EnumName<RuneType>, RUNE_TYPE_COUNT> names{{
        {"Regeneration", RuneType::Regeneration},
        {"RestBoost", RuneType::RestBoost},
        {"ElementalImbue", RuneType::ElementalImbue},
        {"Invisibility", RuneType::Invisibility},
        {"LifeSteal", RuneType::LifeSteal},
        {"Spikes", RuneType::Spikes},
        {"GlassCannon", RuneType::GlassCannon},
        {"SharpShooter", RuneType::SharpShooter},
        {"WeakSpot", RuneType::WeakSpot},
        {"Nimble", RuneType::Nimble},
        {"Mirror", RuneType::Mirror},
        {"ElementalShield", RuneType::ElementalShield},
        {"MarkOfLife", RuneType::MarkOfLife},
    }};
    return names;
}

// "Spikes"; "RuneType 42" for a value outside the list.
std::string RuneTypeName(RuneType type);

}  // namespace delvyn
