/*
 * Turns one line of JSON into one engine or scene action and one line of JSON in reply. HandleLine
 * checks the shape of the request, and Handle picks a built-in command or one added by another
 * subsystem. Commands that change the game do it through the engine's own input queue and frame
 * step, so a tap or a back key takes the same road as a player's. Game time moves only inside
 * those commands, by stepping frames, which means the scene can differ after a command that waits.
 */
#include "platform/AutomationConsole.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/ShippedData.h"
#include "platform/World.h"

namespace delvyn {

using nlohmann::json;

namespace {

json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }

// Builds the answer recursively and counts depth down: 0 gives the node alone, 1 adds its direct
// children. A node cut off by the depth has no "children" member, just like a leaf, so the two
// look alike to the caller.
json Describe(const Node& node, int depth) {
    json out = {{"name", node.Name()}, {"path", node.Path()}, {"active", node.ActiveInHierarchy()}};
    if (const RichText* text = node.GetText()) {
        out["text"] = text->PlainText();
        out["richText"] = text->Text();
    }
    if (const Image* image = node.GetImage()) out["sprite"] = image->sprite;
    if (const Button* button = node.GetButton()) out["interactable"] = button->interactable;
    if (depth > 0 && node.ChildCount() > 0) {
        json children = json::array();
        for (const auto& child : node.Children()) children.push_back(Describe(*child, depth - 1));
        out["children"] = std::move(children);
    }
    return out;
}

// Reads an optional string member; false when present with another type.
bool OptionalString(const json& request, const char* key, std::string& out) {
    if (!request.contains(key)) return true;
    if (!request[key].is_string()) return false;
    out = request[key].get<std::string>();
    return true;
}

}  // namespace

AutomationConsole::AutomationConsole(Engine& e, Scene& s, KeyValueStore& store, ClockAdvance clockAdvance)
    : engine(e), scene(s), settings(store), advance(std::move(clockAdvance)) {}

AutomationConsole* AutomationConsole::Instance() {
    World* world = World::Current();
    return world ? world->TryGet<AutomationConsole>() : nullptr;
}

// A second provider under the same name replaces the first.
void AutomationConsole::AddStateProvider(const std::string& name, StateProvider provider) {
    stateProviders[name] = std::move(provider);
}

void AutomationConsole::AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }

std::string AutomationConsole::HandleLine(const std::string& line) {
    // With exceptions turned off, a parse error comes back as a discarded value, which has to be
    // tested before anything else is read from it.
    json request = json::parse(line, nullptr, false);
    json answer;
    if (request.is_discarded()) {
        answer = Fail("That line is not JSON.");
    } else if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) {
        answer = Fail("A command is a JSON object with a \"cmd\" string.");
    } else {
        // Wrongly sized or typed values and commands added from outside may throw; catching here
        // keeps the console answering the next line.
        try {
            answer = Handle(request);
        } catch (const std::exception& e) {
            answer = Fail(std::string("The command failed: ") + e.what());
        }
    }
    // An indent of -1 keeps the answer on a single line, as the line protocol needs. The replace
    // handler swaps invalid UTF-8 for a replacement character; the default one would throw, and
    // this call stands outside the try block.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json AutomationConsole::Handle(const json& request) {
    const std::string cmd = request["cmd"].get<std::string>();
    if (cmd == "tree") return Tree(request);
    if (cmd == "tap") return Tap(request);
    if (cmd == "back") {
        // The back key, as the front end sends it: dispatched in the next frame, like a tap.
        engine.QueueBack();
        engine.Step();
        return json{{"ok", true}};
    }
    if (cmd == "advance") return Advance(request);
    if (cmd == "setting") return Setting(request);
    if (cmd == "state") return State();
    if (cmd == "quit") {
        // Only sets the flag: the answer still goes out, and the loop that feeds lines has to look
        // at Finished() to stop.
        finished = true;
        return json{{"ok", true}};
    }
    // Added commands are looked up last, so one registered under a built-in name such as "tap" is
    // never reached.
    auto it = commands.find(cmd);
    if (it != commands.end()) return it->second(request);
    return Fail("Unknown command \"" + cmd + "\".");
}

json AutomationConsole::Tree(const json& request) {
    std::string path;
    if (!OptionalString(request, "path", path)) return Fail("\"path\" must be a string.");
    int depth = 64;
    if (request.contains("depth")) {
        if (!request["depth"].is_number_integer()) return Fail("\"depth\" must be a whole number.");
        depth = request["depth"].get<int>();
    }
    // An empty or absent path means the whole scene. Inactive nodes are described too, with
    // "active" false.
    const Node* node = path.empty() ? &scene.Root() : scene.Find(path);
    if (!node) return Fail("No node at \"" + path + "\".");
    return json{{"ok", true}, {"node", Describe(*node, depth)}};
}

namespace {
// Lands the waiting finger just past the guard, whatever the rounding of the frames before it.
constexpr double GUARD_MARGIN_SECONDS = 1e-4;
}  // namespace

// Checks run from the path to the hit test, and each failure has its own sentence so that a test
// can tell a missing node from a disabled or covered one. An "ok" says that the tap was queued and
// a frame ran, not what the button's action achieved.
json AutomationConsole::Tap(const json& request) {
    std::string path;
    if (!OptionalString(request, "path", path) || path.empty()) return Fail("\"tap\" needs a \"path\" string.");
    // A player reads a panel before answering it: the console's finger waits out the input guard.
    if (const double guard = engine.TapGuardLeft(); guard > 0.0) {
        if (!advance) return Fail("A panel has just appeared; taps are taken again in " + std::to_string(guard) + " s.");
        // With 0.5 s of guard left this runs 0.5001 s of frames. It comes before the node lookup
        // because those frames may change the scene, and a node found earlier could be gone.
        engine.RunFor(guard + GUARD_MARGIN_SECONDS, advance);
    }
    Node* node = scene.Find(path);
    if (!node) return Fail("No node at \"" + path + "\".");
    if (!node->ActiveInHierarchy()) return Fail("The node \"" + path + "\" is not active.");
    Button* button = node->GetButton();
    if (!button) return Fail("The node \"" + path + "\" has no button.");
    if (!button->interactable) return Fail("The button \"" + path + "\" is not interactable.");
    // A tap goes through the scene like a finger would, so blockers and overlays count.
    const Rect rect = node->WorldRect();
    const Vec2 centre = rect.Center();
    // The hit test has to give this very node at its centre; another node there, even a child,
    // counts as covering it.
    if (scene.HitTest(centre.x, centre.y) != node) {
        return Fail("The button \"" + path + "\" is covered by another node.");
    }
    engine.QueueTap(centre.x, centre.y);
    // The queue is emptied at the start of the step, so the tap is dispatched before the answer is
    // returned.
    engine.Step();
    return json{{"ok", true}};
}

json AutomationConsole::Advance(const json& request) {
    // "until" wins when "seconds" is given as well. A node that is already active answers at once
    // with 0 seconds and no frame run.
    if (request.contains("until")) {
        if (!request["until"].is_string()) return Fail("\"until\" must be a node path.");
        const std::string path = request["until"].get<std::string>();
        double limit = DEFAULT_ADVANCE_LIMIT;
        if (request.contains("limit")) {
            if (!request["limit"].is_number() || request["limit"].get<double>() < 0) {
                return Fail("\"limit\" must be a number of seconds.");
            }
            limit = request["limit"].get<double>();
        }
        const double start = engine.GameTime();
        const bool reached = engine.RunUntil(
            [&] {
                const Node* node = scene.Find(path);
                return node && node->ActiveInHierarchy();
            },
            limit, advance);
        // The limit counts clock seconds, while this is game time, so the two differ when the time
        // scale is not 1.
        json out = {{"ok", reached}, {"seconds", engine.GameTime() - start}};
        if (!reached) out["error"] = "\"" + path + "\" did not become active within " + std::to_string(limit) + " s.";
        return out;
    }
    if (!request.contains("seconds") || !request["seconds"].is_number() || request["seconds"].get<double>() < 0) {
        return Fail("\"advance\" needs \"seconds\" (a number) or \"until\" (a node path).");
    }
    const double seconds = request["seconds"].get<double>();
    engine.RunFor(seconds, advance);
    return json{{"ok", true}, {"gameTime", engine.GameTime()}};
}

json AutomationConsole::Setting(const json& request) {
    if (!request.contains("key") || !request["key"].is_string()) return Fail("\"setting\" needs a \"key\" string.");
    const std::string key = request["key"].get<std::string>();
    if (request.contains("value")) {
        const json& value = request["value"];
        // Integers are tested first because is_number is true for them too: 5 is stored as an int,
        // 5.0 as a float. Booleans and null are refused, so a null "value" does not erase the key.
        if (value.is_number_integer()) settings.SetInt(key, value.get<int>());
        else if (value.is_number()) settings.SetFloat(key, value.get<float>());
        else if (value.is_string()) settings.SetString(key, value.get<std::string>());
        else return Fail("A setting's value is a number or a string.");
        return json{{"ok", true}};
    }
    // An unknown key is a successful answer with a null value, which keeps it apart from a stored
    // 0 or empty string.
    if (!settings.HasKey(key)) return json{{"ok", true}, {"key", key}, {"value", nullptr}};
    // Settings are typed on write but not on read: report every reading and let the caller pick.
    return json{{"ok", true},
                {"key", key},
                {"int", settings.GetInt(key)},
                {"float", settings.GetFloat(key)},
                {"string", settings.GetString(key)}};
}

json AutomationConsole::State() {
    json out = {{"ok", true},
                {"gameTime", engine.GameTime()},
                {"frame", engine.FrameCount()},
                {"dataFolder", ShippedData::Folder().string()}};
    // Providers are written after the built-in members, so one named "frame" would replace the
    // frame count.
    for (const auto& [name, provider] : stateProviders) out[name] = provider();
    return out;
}

}  // namespace delvyn
