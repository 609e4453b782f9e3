#pragma once
// The automation console: one JSON command per line in, one JSON answer per line out. End-to-end
// tests and anyone checking the game from outside drive the real game through it. It never throws
// on bad input: every failure is an answer {"ok":false,"error":"..."}.
//
//   {"cmd":"tree","path":"town"}            nodes under a path
//   {"cmd":"tap","path":"town/portalButton"}
//   {"cmd":"advance","seconds":2}           or {"cmd":"advance","until":"town","limit":30}
//   {"cmd":"setting","key":"playerID"}      add "value" to write
//   {"cmd":"state"}                         what the running state machines report, and the data folder
//   {"cmd":"quit"}
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace delvyn {

class Engine;
class Scene;
class KeyValueStore;

class AutomationConsole {
public:
    using ClockAdvance = std::function<void(double seconds)>;
    using StateProvider = std::function<nlohmann::json()>;
    using Command = std::function<nlohmann::json(const nlohmann::json& request)>;

    AutomationConsole(Engine& engine, Scene& scene, KeyValueStore& settings, ClockAdvance advance);
    static AutomationConsole* Instance();

    // Answers one command line. Sets Finished() after "quit".
    std::string HandleLine(const std::string& line);
    bool Finished() const { return finished; }

    // Later subsystems add what "state" reports under their own name, and their own commands.
    void AddStateProvider(const std::string& name, StateProvider provider);
    void AddCommand(const std::string& name, Command command);

    static constexpr double DEFAULT_ADVANCE_LIMIT = 60.0;

private:
    nlohmann::json Handle(const nlohmann::json& request);
    nlohmann::json Tree(const nlohmann::json& request);
    nlohmann::json Tap(const nlohmann::json& request);
    nlohmann::json Advance(const nlohmann::json& request);
    nlohmann::json Setting(const nlohmann::json& request);
    nlohmann::json State();

    Engine& engine;
    Scene& scene;
    KeyValueStore& settings;
    ClockAdvance advance;
    std::map<std::string, StateProvider> stateProviders;
    std::map<std::string, Command> commands;
    bool finished = false;
};

}  // namespace delvyn
