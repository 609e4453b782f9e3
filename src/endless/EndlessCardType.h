#pragma once
// Which of the four kinds an endless card is. Stored as its integer value; the endless file may
// also name it ("Enemy").
#include <array>
#include <span>

#include "platform/json/JsonValue.h"

namespace delvyn {

enum class EndlessCardType {
    Enemy = 0,
    Rest = 1,
    Chest = 2,
    Trap = 3,
};

inline std::span<const EnumName<EndlessCardType>> EnumNames(EndlessCardType) {
    static constexpr std::array<EnumName<EndlessCardType>, 4> names{{{"Enemy", EndlessCardType::Enemy},
                                                                     {"Rest", EndlessCardType::Rest},
                                                                     {"Chest", EndlessCardType::Chest},
                                                                     {"Trap", EndlessCardType::Trap}}};
    return names;
}

}  // namespace delvyn
