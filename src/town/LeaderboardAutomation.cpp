/*
 * Reports the endless leaderboard as JSON and lets the console open it. Register adds a state
 * provider and a command under the same name, and both build their report through State, which
 * looks the board up afresh each time.
 */
#include "town/LeaderboardAutomation.h"

#include "online/GenericErrorController.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "town/EndlessLeaderboardController.h"
#include "town/EndlessLeaderboardEntryController.h"

namespace delvyn {

namespace {
using nlohmann::json;

// Shared by the listed rows and the player's own row, so both have the same fields.
json Row(const EndlessLeaderboardEntryController& row) {
    return {{"rank", row.Rank()},
            {"name", row.NameText()},
            {"score", row.Entry().score},
            {"playerID", row.Entry().playerID},
            {"cardbackID", row.CardBackID()}};
}
}  // namespace

void LeaderboardAutomation::Register(AutomationConsole& console, World& world) {
    console.AddStateProvider("leaderboard", [&world] { return State(world); });
    console.AddCommand("leaderboard", [&world](const json&) {
        EndlessLeaderboardController* board = world.TryGet<EndlessLeaderboardController>();
        // The command treats a missing board as an error, while State answers with an empty
        // object.
        if (!board) return json{{"ok", false}, {"error", "the game has no leaderboard"}};
        board->Setup();
        json out = State(world);
        out["ok"] = true;
        return out;
    });
}

json LeaderboardAutomation::State(World& world) {
    EndlessLeaderboardController* board = world.TryGet<EndlessLeaderboardController>();
    if (!board) return json::object();
    json rows = json::array();
    for (const auto& entry : board->Entries()) rows.push_back(Row(*entry));
    const EndlessLeaderboardEntryController* own = board->CurrentPlayerRow();
    std::string error;
    // The popup's text is taken only when the board itself has failed, so a message shown for
    // another reason is not reported here. Once the popup is closed the error is empty, though
    // "failed" can still be true.
    if (board->Failed()) {
        GenericErrorController* messages = world.TryGet<GenericErrorController>();
        if (messages && messages->IsShowing()) error = messages->Message();
    }
    return {{"open", board->IsShowing()}, {"loading", board->Loading()},
            {"failed", board->Failed()},  {"error", error},
            {"rows", std::move(rows)},    {"currentPlayer", own ? Row(*own) : json(nullptr)}};
}

}  // namespace delvyn
