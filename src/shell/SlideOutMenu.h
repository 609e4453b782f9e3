#pragma once
// The menus the slide-out screen hosts, one child of its content each.
namespace delvyn {

enum class SlideOutMenu {
    DungeonSelect,
    Loot,
    Potion,
    Gear,
    ExpBoost,
    CoinBoost,
    Trinket,
    Inn,
    EndlessShop,
    CardBacks,
};

}  // namespace delvyn
