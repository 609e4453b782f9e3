#pragma once
// A gift the backend hands out through the content: to every player or to the listed ones,
// until it expires. Players is list-string text of player ids.
#include <string>

#include "platform/Clock.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct Gift {
    int GiftID = 0;
    bool IsGlobal = false;
    std::string Players;
    std::string Name;
    std::string Message;
    int Gems = 0;
    int Coins = 0;
    DateTime ExpirationDate{};

    static const FieldTable<Gift>& Fields();

    bool operator==(const Gift&) const = default;
};

}  // namespace delvyn
