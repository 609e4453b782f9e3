#pragma once
// A zone background: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct Background {
    int BackgroundID = 0;
    std::string BackgroundImage;
    std::string BackgroundKey;

    static const FieldTable<Background>& Fields();

    bool operator==(const Background&) const = default;
};

}  // namespace delvyn
