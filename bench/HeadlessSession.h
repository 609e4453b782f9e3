#pragma once
// A game as `delvyn --headless` runs it, in-process for the benchmarks: real stores in a data
// folder of its own, the embedded backend, a manual clock. Steps it the way the screenshots
// script does, through the automation console: onto the town, into the first zone, into a fight.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"

namespace delvyn {

class HeadlessSession {
public:
    // A new data folder (removed again with the session) unless `dataDir` names one to reuse.
    explicit HeadlessSession(uint64_t seed, const std::filesystem::path& dataDir = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    bool Ok() const { return app != nullptr; }
    const std::string& Error() const { return error; }
    GameApp& App() { return *app; }
    const std::filesystem::path& DataDir() const { return dataDir; }
    // Ends the game (its settings are written) and keeps the folder for a later session.
    void Close();

    nlohmann::json Send(const nlohmann::json& command);
    void Advance(double seconds);
    bool Shown(const std::string& path);
    // Taps the node and lets `then` seconds of game time pass; false when the tap was refused.
    bool Tap(const std::string& path, double then);

    static constexpr double TOWN_LIMIT_SECONDS = 60.0;

    // From launch: fast-forwards until the town is shown, answering the first-launch question if
    // it comes. False when the town never came.
    bool WaitForTown();
    // WaitForTown, then lets the town settle and closes its pop-ups.
    bool ReachTown();
    // From the town: into the first zone's first dungeon, daring on until a fight is under way.
    bool ReachFight();
    // From the town: into the first zone's first dungeon, until the run waits for a choice.
    bool ReachRunChoice();
    bool InFight();

    // A temporary folder name of our own.
    static std::filesystem::path NewFolder(const std::string& tag);

private:
    bool WaitForControls(double limit);

    std::filesystem::path dataDir;
    bool ownsFolder = false;
    std::unique_ptr<GameApp> app;
    std::string error;
};

}  // namespace delvyn
