// Feeds arbitrary bytes to the content loader as a backend answer would arrive: parsed, read into
// records, version-checked, stored on success and mapped to pictures. Nothing may crash, hang or
// leak; a document that does not read must leave the stored copy alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/ContentChecker.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"

namespace {

const char* const STORED = "{\"stored\": true}";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The catalogue logs every problem; the fuzzer's own output is what matters.
    delvyn::DebugLog::SetDeveloperSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    delvyn::World world;
    world.Add<delvyn::DebugLog>();
    delvyn::MemoryKeyValueStore settings;
    settings.SetString(delvyn::AssetStorage::ASSETS, STORED);
    delvyn::SeededRandom random(size);
    delvyn::ManualClock clock;
    auto& catalogue = world.Add<delvyn::AssetStorage>(settings, random, clock, "1.0.0");
    catalogue.SetBuiltInPictures({delvyn::Sprite{"status_burn"}, delvyn::Sprite{"rat"}});

    std::optional<delvyn::Json> document = delvyn::ParseJson(text);
    if (document && document->is_object()) {
        catalogue.OnAssetsAnswer(*document);
        if (!catalogue.LastProblems().empty() && settings.GetString(delvyn::AssetStorage::ASSETS) != STORED) {
            __builtin_trap();  // a document that did not read replaced the stored copy
        }
    }
    if (catalogue.IsDBReady()) {
        catalogue.BuildSpriteMap();
        for (const auto& group : catalogue.GetLootGroups()) {
            // Weights from outside: the draw must end for any finite total.
            if (group->LootGroupItems.size() < 64) catalogue.GetRandomLootByGroup(group->LootGroupID);
        }
        for (const auto& deck : catalogue.GetDecks()) deck->GetEnemyCount(catalogue);
    }
    delvyn::ContentChecker checker({delvyn::Sprite{"rat"}});
    checker.CheckText(text);
    return 0;
}
