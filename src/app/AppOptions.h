#pragma once
// The game's command-line options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

struct AppOptions {
    bool headless = false;
    bool automation = false;
    bool help = false;
    std::optional<uint64_t> seed;
    std::string dataDir;         // empty: the platform's data folder
    std::string shippedDataDir;  // empty: the data folder beside the executable
    std::string backend;         // empty: start the embedded backend
    std::string screenshot;
    double screenshotAfter = 0.0;
    // Megabytes of pictures, shapes and texts the window keeps ready between frames.
    static constexpr int DEFAULT_TEXTURE_BUDGET_MB = 32;
    int textureBudgetMb = DEFAULT_TEXTURE_BUDGET_MB;

    // Parses argv (without the program name). On a bad option, returns nullopt and sets `error`
    // to a sentence for the player.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace delvyn
