#pragma once
// A trinket shop bag: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct TrinketBagImage {
    int TrinketBagImageID = 0;
    std::string TrinketBagImageUrl;
    std::string TrinketBagImageKey;

    static const FieldTable<TrinketBagImage>& Fields();

    bool operator==(const TrinketBagImage&) const = default;
};

}  // namespace delvyn
