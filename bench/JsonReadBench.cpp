// Reading JSON text the way the game takes documents in (ParseJson, with its depth limit), beside a
// bare nlohmann parse of the same bytes: an array of many small objects at growing lengths, a grown
// player's record as the device copy and the backend hand it over, and the shipped content
// document. The reader should stay within 2x the bare parse at every length; a cost that grows
// faster than the array shows up as a widening gap between the lengths.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GrownPlayer.h"
#include "common/DebugLog.h"
#include "platform/Json.h"
#include "profile/PlayerRecordReader.h"
#include "profile/PlayerRecordText.h"

namespace delvyn {
namespace {

std::string ObjectArrayText(int64_t count) {
    OrderedJson array = OrderedJson::array();
    for (int64_t i = 0; i < count; ++i) {
        array.push_back({{"ZoneID", i}, {"Status", i % 3}, {"Name", "Zone " + std::to_string(i)}, {"Stars", {1, 2, 3}}});
    }
    return ToJsonText(array);
}

const std::string& ContentText() {
    static const std::string text = [] {
        std::ifstream file(std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json", std::ios::binary);
        std::ostringstream buffer;
        buffer << file.rdbuf();
        return buffer.str();
    }();
    return text;
}

void ReportBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_JsonObjectArrayRead(benchmark::State& state) {
    const std::string text = ObjectArrayText(state.range(0));
    for (auto _ : state) {
        std::optional<Json> parsed = ParseJson(text);
        if (!parsed) state.SkipWithError("the array did not parse");
        benchmark::DoNotOptimize(parsed);
    }
    ReportBytes(state, text);
}
BENCHMARK(BM_JsonObjectArrayRead)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_JsonObjectArrayBareParse(benchmark::State& state) {
    const std::string text = ObjectArrayText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    ReportBytes(state, text);
}
BENCHMARK(BM_JsonObjectArrayBareParse)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The argument is the number of zones on the record (120 is a grown player's campaign).
void BM_PlayerRecordRead(benchmark::State& state) {
    DebugLog::SetDeveloperSink([](const std::string&) {});
    const std::string text = PlayerRecordText::Write(GrownPlayer(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::optional<Player> player = PlayerRecordReader::Read(text, "BENCH PLAYER");
        if (!player) state.SkipWithError("the grown player did not read");
        benchmark::DoNotOptimize(player);
    }
    ReportBytes(state, text);
}
BENCHMARK(BM_PlayerRecordRead)
    ->Arg(120)
    ->Arg(2'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlayerRecordBareParse(benchmark::State& state) {
    const std::string text = PlayerRecordText::Write(GrownPlayer(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    ReportBytes(state, text);
}
BENCHMARK(BM_PlayerRecordBareParse)
    ->Arg(120)
    ->Arg(2'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The parse half of BM_ContentLoad; ContentBench's BM_ContentBareParse is its bare counterpart.
void BM_ContentDocumentRead(benchmark::State& state) {
    const std::string& text = ContentText();
    for (auto _ : state) {
        std::optional<Json> document = ParseJson(text);
        if (!document) state.SkipWithError("the shipped document did not parse");
        benchmark::DoNotOptimize(document);
    }
    ReportBytes(state, text);
}
BENCHMARK(BM_ContentDocumentRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace delvyn
