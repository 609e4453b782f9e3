#pragma once
// What a shop checkpoint's offer is: a piece of gear or a rune. Stored as its integer value.
#include <array>
#include <span>

#include "platform/json/JsonValue.h"

namespace delvyn {

enum class EndlessLootType {
    Gear = 0,
    Rune = 1,
};

inline std::span<const EnumName<EndlessLootType>> EnumNames(EndlessLootType) {
    static constexpr std::array<EnumName<EndlessLootType>, 2> names{
        {{"Gear", EndlessLootType::Gear}, {"Rune", EndlessLootType::Rune}}};
    return names;
}

}  // namespace delvyn
