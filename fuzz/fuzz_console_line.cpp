// Feeds arbitrary lines to the automation console of a headless game (memory platform, manual
// clock), one command a line, as an outside tool would send them. Nothing may crash, and every
// line is answered with a JSON object that says whether it worked. Advances are cut to a few
// seconds of game time so each input stays quick; the commands themselves are unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/AutomationConsole.h"
#include "app/GameApp.h"
#include "common/DebugLog.h"

namespace {

using nlohmann::json;

constexpr size_t LINES_AT_MOST = 8;
constexpr double LONGEST_ADVANCE = 2.0;
// A fresh game every so many inputs: most inputs start from the town as the game shows it first,
// some from wherever earlier inputs left it.
constexpr int INPUTS_PER_GAME = 64;

std::unique_ptr<delvyn::GameApp> app;
int inputsOnThisGame = 0;

// The line with any advance it asks for cut to LONGEST_ADVANCE.
std::string Bounded(const std::string& line) {
    json request = json::parse(line, nullptr, false);
    if (!request.is_object() || request.value("cmd", json()) != "advance") return line;
    for (const char* key : {"seconds", "limit"}) {
        auto it = request.find(key);
        if (it != request.end() && it->is_number() && it->get<double>() > LONGEST_ADVANCE) *it = LONGEST_ADVANCE;
    }
    if (request.contains("until") && !request.contains("limit")) request["limit"] = LONGEST_ADVANCE;
    return request.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    delvyn::DebugLog::SetDeveloperSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!app || ++inputsOnThisGame > INPUTS_PER_GAME) {
        app.reset();
        app = std::make_unique<delvyn::GameApp>(delvyn::MakeMemoryPlatform(7), delvyn::AppOptions{});
        inputsOnThisGame = 0;
    }
    delvyn::AutomationConsole& console = app->GetWorld().Get<delvyn::AutomationConsole>();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (size_t lines = 0; lines < LINES_AT_MOST && !rest.empty(); ++lines) {
        const size_t end = rest.find('\n');
        const std::string line(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const json answer = json::parse(console.HandleLine(Bounded(line)), nullptr, false);
        if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) __builtin_trap();
    }
    return 0;
}
