#pragma once
// A card's insert frame: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct CardInsert {
    int CardInsertID = 0;
    std::string CardInsertImage;
    std::string CardInsertKey;

    static const FieldTable<CardInsert>& Fields();

    bool operator==(const CardInsert&) const = default;
};

}  // namespace delvyn
