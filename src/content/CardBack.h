#pragma once
// A card-back picture: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct CardBack {
    int CardBackID = 0;
    std::string CardBackImage;
    std::string CardBackKey;

    static const FieldTable<CardBack>& Fields();

    bool operator==(const CardBack&) const = default;
};

}  // namespace delvyn
