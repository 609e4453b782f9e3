#pragma once
// Fixture documents of the content tests, and a world with a catalogue built on headless stores.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "content/PictureManifest.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn::test {

inline std::string ContentFixturePath(const std::string& name) {
    return std::string(DELVYN_SOURCE_DIR) + "/tests/content/fixtures/" + name;
}

inline std::string ShippedContentPath() { return std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json"; }

inline std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline Json ReadJson(const std::string& path) {
    std::optional<Json> parsed = ParseJson(ReadText(path));
    if (!parsed) throw std::runtime_error("fixture is not JSON: " + path);
    return *parsed;
}

inline Json SmallContent() { return ReadJson(ContentFixturePath("content/small_content.json")); }

inline std::vector<Sprite> SmallPictures() { return *PictureManifest::Load(ContentFixturePath("art/manifest.json")); }

// A world holding a debug log and a catalogue on in-memory settings, a seeded generator and a
// manual clock. The catalogue's application version is 1.0.0 unless a test says otherwise.
class CatalogueWorld {
public:
    explicit CatalogueWorld(std::string appVersion = "1.0.0", uint64_t seed = 7)
        : random(seed), catalogue(world.Add<AssetStorage>(settings, random, clock, std::move(appVersion))) {}

    bool LogContains(const std::string& text) const {
        for (const std::string& line : log.Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    World world;
    DebugLog& log = world.Add<DebugLog>();
    MemoryKeyValueStore settings;
    SeededRandom random;
    ManualClock clock;
    AssetStorage& catalogue;
};

}  // namespace delvyn::test
