#pragma once
// A potion the shop sells; one record per PotionType.
#include <string>

#include "content/PotionType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Potion {
    int PotionID = 0;
    std::string PotionName;
    delvyn::PotionType PotionType = PotionType::Berserker;
    int CurrentPrice = 0;
    int SalePrice = 0;

    static const FieldTable<Potion>& Fields();

    bool operator==(const Potion&) const = default;
};

}  // namespace delvyn
