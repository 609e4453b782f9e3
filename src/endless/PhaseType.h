#pragma once
// Whether a phase of the endless dungeon is a pile of cards or a shop checkpoint. Stored as its
// integer value; the endless file may also name it ("Shop").
#include <array>
#include <span>

#include "platform/json/JsonValue.h"

namespace delvyn {

enum class PhaseType {
    Combat = 0,
    Shop = 1,
};

inline std::span<const EnumName<PhaseType>> EnumNames(PhaseType) {
    static constexpr std::array<EnumName<PhaseType>, 2> names{{{"Combat", PhaseType::Combat}, {"Shop", PhaseType::Shop}}};
    return names;
}

}  // namespace delvyn
