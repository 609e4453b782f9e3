#pragma once
// Hears the moments the town, the campaign run and the endless dungeon announce and starts or
// moves on the guide's walk-throughs for the players they are meant for: the campaign ones for a
// player at level 1, the endless ones only while the player has no endless attempt behind them (the
// golden-enemy news goes to everyone). The screens decide when a moment is a first (they read the
// first-time keys before they announce it); the keys are written here too, as the walk-throughs
// get to them, so a game closed halfway shows again only what was not reached: the endless keys
// are cleared when a first attempt starts, the glow's and the shop's written as their walk-throughs
// start, the trap's and the runebook's as theirs end. A World service, built with the tutorial
// layer; the player's level and attempts are read when asked.
#include <functional>
#include <string>
#include <vector>

#include "platform/Connection.h"

namespace delvyn {

class KeyValueStore;
class Node;
class TutorialPopupController;
struct EndlessEvents;
struct RunEvents;
struct TownEvents;

class TutorialCues {
public:
    static constexpr const char* OPENED_RUNEBOOK_FIRST = "OPENED_RUNEBOOK_FIRST";
    static constexpr const char* TRAP_FIRST = "TRAP_FIRST";
    static constexpr const char* GLOW_FIRST = "GLOW_FIRST";
    static constexpr const char* SHOP_FIRST = "SHOP_FIRST";

    struct PlayerView {
        std::function<int()> level;            // 0 without a player
        std::function<int()> endlessAttempts;  // the "Endless Attempts" statistic
    };

    TutorialCues(TutorialPopupController& tutorials, KeyValueStore& settings, PlayerView player);

    void ListenToTown(TownEvents& events);
    void ListenToRun(RunEvents& events);
    void ListenToEndless(EndlessEvents& events);

    // A first-time moment of the campaign run by its key, at its target (or none).
    void FirstTime(std::string_view key, Node* target);

private:
    bool Beginner() const;
    bool FirstAttempt() const;
    void Ended(const std::string& sequence);

    TutorialPopupController& tutorials;
    KeyValueStore& settings;
    PlayerView player;
    std::vector<Connection> connections;
};

}  // namespace delvyn
