#pragma once
// What the automation console learns about the endless leaderboard ("state" under
// "leaderboard"): whether it is open, still waiting for the backend or left empty by a failed
// request (with the message shown), every listed row (rank, name, score, card back) and the
// player's own row. {"cmd":"leaderboard"} opens it as the endless map's button does and answers
// with the same report; the rows arrive with the backend's answer a frame or more later.
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class World;

class LeaderboardAutomation {
public:
    static void Register(AutomationConsole& console, World& world);
    static nlohmann::json State(World& world);
};

}  // namespace delvyn
