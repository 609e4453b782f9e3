#pragma once
// The pages of the slide-out screen (fixed values; none has the value 7).
namespace delvyn {

enum class Page {
    None = 0,
    Potion = 1,
    Gear = 2,
    Exp = 3,
    Coin = 4,
    Trinket = 5,
    DungeonSelect = 6,
    Inn = 8,
    EndlessShop = 9,
    CardBacks = 10,
};

}  // namespace delvyn
