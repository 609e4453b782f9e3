// Loading the shipped content document as start-up does: parse the text, read every record list,
// check the version, and build the sprite map from the built-in picture set; beside it a bare
// nlohmann parse of the same bytes, and the content checker. Bytes per second are of the
// document's text; the aggregates include the median of the repetitions (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/ContentChecker.h"
#include "content/PictureManifest.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {
namespace {

const std::string& ShippedText() {
    static const std::string text = [] {
        std::ifstream file(std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json", std::ios::binary);
        std::ostringstream buffer;
        buffer << file.rdbuf();
        return buffer.str();
    }();
    return text;
}

const std::vector<Sprite>& ShippedPictures() {
    static const std::vector<Sprite> pictures =
        PictureManifest::Load(PictureManifest::DefaultPath()).value_or(std::vector<Sprite>{});
    return pictures;
}

void BM_ContentLoad(benchmark::State& state) {
    const std::string& text = ShippedText();
    World world;
    world.Add<DebugLog>();
    MemoryKeyValueStore settings;
    SeededRandom random(1);
    ManualClock clock;
    AssetStorage& catalogue = world.Add<AssetStorage>(settings, random, clock, "1.0.0");
    catalogue.SetBuiltInPictures(ShippedPictures());
    for (auto _ : state) {
        std::optional<Json> document = ParseJson(text);
        bool loaded = document && catalogue.LoadDocument(*document);
        catalogue.BuildSpriteMap();
        if (!loaded || !catalogue.IsDBReady()) state.SkipWithError("the shipped document did not load");
        benchmark::DoNotOptimize(catalogue.GetSpriteByKey("bg_vadodadir"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ContentBareParse(benchmark::State& state) {
    const std::string& text = ShippedText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ContentBareParse)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ContentCheck(benchmark::State& state) {
    const std::string& text = ShippedText();
    ContentChecker checker(ShippedPictures());
    for (auto _ : state) {
        std::vector<ContentProblem> problems = checker.CheckText(text);
        if (!problems.empty()) state.SkipWithError("the shipped document has problems");
        benchmark::DoNotOptimize(problems);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ContentCheck)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace delvyn
