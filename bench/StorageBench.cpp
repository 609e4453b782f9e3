// One save of a 20 KB value to the encrypted store: seal, write and commit, in a
// temporary data folder. Each repetition times a single save, so the repetitions' median and p99
// are those of single saves.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/SeededRandom.h"

namespace {

using namespace delvyn;

constexpr size_t VALUE_BYTES = 20 * 1024;

// Owns the temporary folder, the open store and the two test values. The constructor does all the
// setup, so none of it falls inside a timed save.
class StorageBenchFolder {
public:
    StorageBenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "delvyn-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so pattern names the real folder
        // only after the call succeeds.
        if (mkdtemp(pattern.data())) path = pattern;
        store = std::make_unique<SodiumSecureStore>(SqliteDatabase::OpenWithRecovery(path / "settings.db", clock),
                                                    DeviceKey::LoadOrCreate(path, clock));
        // The fixed seed gives the same bytes on each run, keeping results comparable.
        SeededRandom random(20);
        for (auto& value : values) {
            value.resize(VALUE_BYTES);
            for (char& c : value) c = static_cast<char>(random.Range(32, 127));
        }
    }
    ~StorageBenchFolder() {
        // Members are destroyed only after this body ends, so the store is released by hand before
        // its files are deleted.
        store.reset();
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the process.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }

    ManualClock clock;
    std::filesystem::path path;
    std::unique_ptr<SodiumSecureStore> store;
    std::string values[2];  // alternated, so every save really changes the stored value
};

// Built on the first call and kept until exit, so the repetitions share one store.
StorageBenchFolder& Folder() {
    static StorageBenchFolder folder;
    return folder;
}

double Percentile99(const std::vector<double>& samples) {
    if (samples.empty()) return 0.0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    // With 300 samples the index is 297, the 298th smallest; a single sample gives index 0.
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(sorted.size())));
    return sorted[index];
}

void BM_EncryptedStoreSave20KB(benchmark::State& state) {
    StorageBenchFolder& folder = Folder();
    size_t turn = 0;
    for (auto _ : state) {
        const bool saved = folder.store->Set("LOCAL_PLAYER", folder.values[turn++ % 2]);
        benchmark::DoNotOptimize(saved);
        if (!saved) state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * VALUE_BYTES));
}

// Real time also counts waiting on the disk, which CPU time would miss.
BENCHMARK(BM_EncryptedStoreSave20KB)
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", Percentile99)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
