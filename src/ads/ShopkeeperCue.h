#pragma once
// A shopkeeper's moment for a speech balloon: the shop ("trainer", "cart"), the moment ("greeting",
// "afterUpgrade", "afterUpgradeGems") and the balloon's anchor. The boost menus emit it and never
// wait for an answer; the town hands its own shopkeeper signal in, so balloons built there hear
// every shop alike.
#include <string_view>

#include "platform/Signal.h"

namespace delvyn {

class Node;

using ShopkeeperCue = Signal<std::string_view, std::string_view, Node&>;

}  // namespace delvyn
