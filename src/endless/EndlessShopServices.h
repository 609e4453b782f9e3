#pragma once
// Builds the endless shop over the world's shell and catalogue (the slide-out panel, the
// confirmation dialog, the statuses, the rarity frames, the settings), hosts it on the slide-out
// panel's endless page and tells the automation console about it. The endless services call it
// once with the attempt's own objects, which must live as long as the world; so does the shop.
#include <functional>

namespace delvyn {

class EndlessShopController;
class EndlessShopCustomer;
class RuneUtility;
class Runebook;
class EndlessLap;
class SoundCues;
class World;
struct EndlessEvents;

struct EndlessShopAttempt {
    EndlessShopCustomer& customer;
    Runebook& runebook;
    const EndlessLap& lap;
    const RuneUtility& runes;
    SoundCues& sounds;
    EndlessEvents& events;
    // The player's "Endless Attempts" statistic: 0 during the very first attempt.
    std::function<int()> endlessAttempts;
};

EndlessShopController& AddEndlessShopServices(World& world, EndlessShopAttempt attempt);

}  // namespace delvyn
