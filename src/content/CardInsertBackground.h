#pragma once
// The background of a card's insert: the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct CardInsertBackground {
    int CardInsertBackgroundID = 0;
    std::string CardInsertBackgroundImage;
    std::string CardInsertBackgroundKey;

    static const FieldTable<CardInsertBackground>& Fields();

    bool operator==(const CardInsertBackground&) const = default;
};

}  // namespace delvyn
