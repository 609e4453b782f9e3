#pragma once
// A card frame: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct CardBase {
    int CardBaseID = 0;
    std::string CardBaseImage;
    std::string CardBaseKey;

    static const FieldTable<CardBase>& Fields();

    bool operator==(const CardBase&) const = default;
};

}  // namespace delvyn
