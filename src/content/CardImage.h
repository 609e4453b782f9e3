#pragma once
// A card's main picture (enemy art): the sprite key that records use and the path whose last segment names the
// built-in picture registered under it.
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct CardImage {
    int CardImageID = 0;
    std::string CardImageImage;
    std::string CardImageKey;

    static const FieldTable<CardImage>& Fields();

    bool operator==(const CardImage&) const = default;
};

}  // namespace delvyn
